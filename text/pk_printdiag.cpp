#include <cstddef>
#include <cstdlib>

#include "pk.h"

void
pk_printdiag(const char *prefix, const char *detail)
{
	int n = pk_strlen(detail);
	std::size_t lf = 0;

	for (int i = 0; i < n; i++)
		if (detail[i] == '\n')
			lf++;
	pk_printerr(prefix);
	if (lf == 0) {
		pk_printerr(detail);
	} else {
		/*
		 * A line feed inside the detail would split the diagnostic
		 * into two lines; it is written as backslash and n instead.
		 */
		std::size_t size = static_cast<std::size_t>(n) + lf;
		char *esc = static_cast<char *>(std::malloc(size + 1));
		std::size_t j = 0;
		for (int i = 0; i < n; i++) {
			if (detail[i] == '\n') {
				esc[j++] = '\\';
				esc[j++] = 'n';
			} else {
				esc[j++] = detail[i];
			}
		}
		esc[j] = '\0';
		pk_printerr(esc);
		pk_strdel(&esc);
	}
	pk_printerr("\n");
}
