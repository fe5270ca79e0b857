// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

// Code as the house style does not lay it out.
int
main(void) { int a=1; return a-1; }
