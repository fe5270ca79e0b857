#include "pk.h"

/*
 * One pass over the stages; the first that rejects the hand ends the run.
 * Nothing is released: every block lives until the process ends.
 */
int
main(int argc, char **argv)
{
	if (argc != 6) {
		pk_printerr("usage: ./handix [card1] [card3] [card3] [card4] [card5]\n");
		return 0;
	}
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
