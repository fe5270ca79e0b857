// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include <stddef.h>
#include <unistd.h>

#include "pk.h"

void
pk_printerr(const char *s)
{
	size_t n = static_cast<size_t>(pk_strlen(s));

	/*
	 * One write call per text, an empty or null one included, never
	 * retried. When standard error fails nothing more can be said: the
	 * run ends at once with status 1, so no later text is attempted.
	 */
	if (write(2, s != nullptr ? s : "", n) != static_cast<ssize_t>(n))
		_exit(1);
}
