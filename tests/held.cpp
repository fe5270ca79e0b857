// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include "held.h"

#include <cstdio>
#include <cstdlib>

namespace {

struct Block {
	void *p;
	std::size_t size;
};

// Plenty for one run: a run allocates at most 18 blocks.
constexpr int capacity = 64;
Block held[capacity];
int count = -1; // -1 while no Held is alive

} // namespace

extern "C" {
void *__real_malloc(std::size_t);

void *
__wrap_malloc(std::size_t size)
{
	void *p = __real_malloc(size);
	if (count >= 0 && p != nullptr) {
		if (count == capacity) {
			std::fputs("held: more blocks than one run allocates\n", stderr);
			std::abort();
		}
		held[count++] = Block{p, size};
	}
	return p;
}
}

Held::Held()
{
	if (count >= 0) {
		std::fputs("held: one Held at a time\n", stderr);
		std::abort();
	}
	count = 0;
}

Held::~Held()
{
	for (int i = 0; i < count; i++)
		std::free(held[i].p);
	count = -1;
}

int
Held::blocks() const
{
	return count;
}

std::size_t
Held::bytes() const
{
	std::size_t n = 0;
	for (int i = 0; i < count; i++)
		n += held[i].size;
	return n;
}
