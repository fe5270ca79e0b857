// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

// The program releases no block before it ends. A test, the fuzzer or a
// benchmark that runs its routines in-process many times keeps their blocks
// in a Held: while one is alive, every malloc of the program's objects is
// recorded (the executable links with -Wl,--wrap=malloc), and the Held
// releases them all when it ends. Keep its scope to calls of the program.
#ifndef HANDIX_TESTS_HELD_H
#define HANDIX_TESTS_HELD_H

#include <cstddef>

class Held {
      public:
	Held();
	~Held();
	Held(const Held &) = delete;
	Held &operator=(const Held &) = delete;
	// Blocks recorded so far, and their bytes.
	int blocks() const;
	std::size_t bytes() const;
};

#endif
