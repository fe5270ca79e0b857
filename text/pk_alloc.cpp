// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include <unistd.h>

#include <stdlib.h>

#include "pk.h"

void *
pk_alloc(size_t size)
{
	void *p = malloc(size);

	if (p == nullptr) {
		/*
		 * No verdict on the hand can follow: say so on standard error
		 * and end with status 1, before anything reaches standard output.
		 */
		pk_printerr("handix: memory exhausted\n");
		_exit(1);
	}
	return p;
}
