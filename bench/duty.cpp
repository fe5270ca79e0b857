// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

// The floor for a program with handix's duty: built and linked as handix
// is, it allocates one block and writes one line with one write call.
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int
main(void)
{
	static const char line[] = HANDIX_SAMPLE_LINE;
	char *p = static_cast<char *>(malloc(sizeof line));

	if (p == NULL)
		return 1;
	memcpy(p, line, sizeof line);
	return write(1, p, sizeof line - 1) == static_cast<ssize_t>(sizeof line - 1) ? 0 : 1;
}
