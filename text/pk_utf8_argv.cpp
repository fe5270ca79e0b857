// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include "pk.h"

/*
 * Windows hands a program its arguments as UTF-16 text. Each becomes the
 * UTF-8 bytes that Linux passes for the same text, so the stages check
 * and echo the same bytes on both. The vector ends in a null entry, as
 * argv does.
 */
char **
pk_utf8_argv(int argc, wchar_t **wargv)
{
	size_t n = argc > 0 ? static_cast<size_t>(argc) : 0;
	char **av = static_cast<char **>(pk_alloc((n + 1) * sizeof(char *)));

	for (size_t i = 0; i < n; i++)
		av[i] = pk_utf8(wargv[i]);
	av[n] = nullptr;
	return av;
}
