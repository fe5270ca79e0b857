// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

// An else after a return, which the style checks reject.
int
sign(int n)
{
	if (n < 0) {
		return -1;
	} else {
		return n > 0 ? 1 : 0;
	}
}
