// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

int
main(void)
{
	return 0;
}
