// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#include <fcntl.h>
#include <io.h>

#include "pk.h"

/*
 * The C runtime opens descriptors 1 and 2 in text mode, which writes each
 * line feed as CR LF. A failure leaves text mode, which still carries the
 * whole text: nothing to report.
 */
void
pk_binmode(void)
{
	_setmode(1, _O_BINARY);
	_setmode(2, _O_BINARY);
}
