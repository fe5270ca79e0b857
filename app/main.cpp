// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include "pk.h"

/*
 * One pass over the stages in a fixed order; the first that rejects the
 * hand ends the run. The repeat check comes after decoding and ordering,
 * which write nothing, and it reads the card texts as passed, which they
 * leave untouched. Nothing is released: every block lives until the
 * process ends.
 */
#ifdef _WIN32
/* Windows passes UTF-16 text: the stages get the UTF-8 bytes Linux passes. */
extern "C" int
wmain(int argc, wchar_t **wargv)
{
	pk_binmode();
	char **argv = pk_utf8_argv(argc, wargv);
#else
int
main(int argc, char **argv)
{
#endif
	if (argc != 6) {
		/* The fixed text, "./handix" and the twice-written [card3] included. */
		pk_printerr("usage: ./handix [card1] [card3] [card3] [card4] [card5]\n");
		return 0;
	}
	/* A rejected hand is a verdict, not a failure: it exits 0 as well. */
	if (!pk_is_valid(argv))
		return 0;
	int *ranks = pk_to_int(argv);
	char *suits = pk_to_char(argv);
	pk_sort(ranks, suits);
	if (pk_is_duplicate(argv))
		return 0;
	pk_printstr(pk_result(ranks, suits));
	return 0;
}
