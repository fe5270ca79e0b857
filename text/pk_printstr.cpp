#include <stddef.h>
#include <unistd.h>

#include "pk.h"

void
pk_printstr(const char *s)
{
	/*
	 * One write call per text, an empty or null one included. A failed or short
	 * write is not retried: output is best effort.
	 */
	(void)!write(1, s != nullptr ? s : "", static_cast<size_t>(pk_strlen(s)));
}
