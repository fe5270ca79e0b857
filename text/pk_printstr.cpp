// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include <stddef.h>
#include <unistd.h>

#include "pk.h"

void
pk_printstr(const char *s)
{
	size_t n = static_cast<size_t>(pk_strlen(s));

	/*
	 * One write call per text, an empty or null one included, never
	 * retried. A text that did not reach standard output whole was not
	 * delivered: say so on standard error and end with status 1.
	 */
	if (write(1, s != nullptr ? s : "", n) != static_cast<ssize_t>(n)) {
		pk_printerr("handix: write error\n");
		_exit(1);
	}
}
