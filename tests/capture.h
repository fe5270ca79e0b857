// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

// What a piece of the program wrote to standard output and standard error
// and how it ended, and the in-process form of a run: a call with
// descriptors 1 and 2 captured, on an argument vector of five card texts.
#ifndef HANDIX_TESTS_CAPTURE_H
#define HANDIX_TESTS_CAPTURE_H

#include <sys/mman.h>
#include <unistd.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

struct Outcome {
	std::string out;
	std::string err;
	int status = 0;

	bool
	operator==(const Outcome &o) const
	{
		return out == o.out && err == o.err && status == o.status;
	}
};

inline std::ostream &
operator<<(std::ostream &os, const Outcome &o)
{
	return os << "{out=\"" << o.out << "\", err=\"" << o.err << "\", status=" << o.status
		  << "}";
}

inline std::string
drain(int fd)
{
	std::string s;
	char buf[65536];
	ssize_t n;

	lseek(fd, 0, SEEK_SET);
	while ((n = read(fd, buf, sizeof buf)) > 0)
		s.append(buf, static_cast<size_t>(n));
	close(fd);
	return s;
}

// Calls f with descriptors 1 and 2 sent to files of their own; status is
// whatever f returns.
inline Outcome
capture(const std::function<int()> &f)
{
	int out = memfd_create("out", 0);
	int err = memfd_create("err", 0);
	int save1 = dup(1), save2 = dup(2);
	dup2(out, 1);
	dup2(err, 2);
	Outcome o;
	o.status = f();
	dup2(save1, 1);
	dup2(save2, 2);
	close(save1);
	close(save2);
	o.out = drain(out);
	o.err = drain(err);
	return o;
}

// An argument vector of the program's name and five card texts.
struct Hand {
	std::vector<std::string> cards;
	std::vector<const char *> av;

	explicit Hand(std::vector<std::string> c) : cards(std::move(c))
	{
		av.push_back("handix");
		for (const auto &s : cards)
			av.push_back(s.c_str());
		av.push_back(nullptr);
	}
	Hand(const Hand &) = delete;
	Hand &operator=(const Hand &) = delete;
	const char *const *
	argv() const
	{
		return av.data();
	}
};

#endif
