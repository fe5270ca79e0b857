// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include <stddef.h>

#include "pk.h"

void
pk_printdiag(const char *prefix, const char *detail)
{
	int n = pk_strlen(detail);
	size_t lf = 0;
	char *esc = nullptr;

	for (int i = 0; i < n; i++)
		if (detail[i] == '\n')
			lf++;
	if (lf > 0) {
		/*
		 * A line feed inside the detail would split the diagnostic
		 * into two lines; it is written as backslash and n instead.
		 * The copy is made before anything is written, so a failed
		 * allocation leaves no partial line behind.
		 */
		esc = static_cast<char *>(pk_alloc(static_cast<size_t>(n) + lf + 1));
		size_t j = 0;
		for (int i = 0; i < n; i++) {
			if (detail[i] == '\n') {
				esc[j++] = '\\';
				esc[j++] = 'n';
			} else {
				esc[j++] = detail[i];
			}
		}
		esc[j] = '\0';
	}
	pk_printerr(prefix);
	pk_printerr(esc != nullptr ? esc : detail);
	pk_printerr("\n");
}
