/*
 * SPDX-FileCopyrightText: the handix developers
 * SPDX-License-Identifier: ISC
 */

/*
 * The physical floor of a process: an ELF whose entry point makes only the
 * exit system call. Nothing starts faster.
 */
	.globl	_start
	.text
_start:
	movl	$60, %eax	/* exit */
	xorl	%edi, %edi	/* status 0 */
	syscall
	.section .note.GNU-stack, "", @progbits
