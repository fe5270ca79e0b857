// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

#ifndef PK_H
#define PK_H

#include <stddef.h>
#include <stdint.h>

/*
 * Texts are zero-terminated byte strings. A character that is compared,
 * subtracted or widened is read as a signed 8-bit value, so the bytes
 * 128 to 255 count as -128 to -1. A hand is always five cards; the rank
 * and suit arrays hold exactly five entries and no length is passed.
 * The evaluation flow releases no block: every block it allocates lives
 * until the process ends. pk_strdel is the library's release routine.
 */

/* Text and output routines. */

/*
 * malloc that never gives null: when memory is exhausted it writes
 * "handix: memory exhausted" to standard error and ends the process with
 * status 1. Every block of the program comes from here.
 */
void *pk_alloc(size_t size);

/* Bytes before the terminator; 0 for null; INT_MAX for a longer text. */
int pk_strlen(const char *s);
/* True for 48 to 57 ('0' to '9'), false for every other value. */
bool pk_isdigit(int c);
/* 1 for tab, line feed, vertical tab, form feed, carriage return, space; else 0. */
int pk_is_space(char c);
/* The same test as pk_is_space, as a truth value. */
bool pk_isspace(char c);
/* Value of the leading decimal digits, 0 without one; saturates at INT_MAX. */
int pk_atoi(const char *s);
/* 0 when equal, else the first differing pair of signed bytes subtracted. */
int pk_strcmp(const char *s1, const char *s2);
/* New block of size + 1 zero bytes; null for a negative size. */
char *pk_strnew(int size);
/* Copies up to n bytes, stopping at the terminator; writes no terminator. */
char *pk_strncpy(char *dst, const char *src, int n);
/* New terminated copy of the first min(n, length) bytes. */
char *pk_strndup(const char *s, uint64_t n);
/* New copy without leading and trailing whitespace; never shares memory with s. */
char *pk_strtrim(const char *s);
/* Releases *sp and sets it to null; does nothing when *sp is null. */
void pk_strdel(char **sp);
/*
 * Exactly one write call of s to standard output, adding nothing; null is
 * empty. A failed or short write writes "handix: write error" to standard
 * error and ends the process with status 1.
 */
void pk_printstr(const char *s);
/*
 * Exactly one write call of s to standard error, adding nothing; null is
 * empty. A failed or short write ends the process with status 1.
 */
void pk_printerr(const char *s);
/* Stable sort by ascending length; returns the number of exchanges. */
int pk_insertion_sort(const char **v, int n);
/* Writes prefix, detail, line feed to standard error; a line feed inside detail becomes \\n. */
void pk_printdiag(const char *prefix, const char *detail);
/* Windows only: standard output and standard error write their bytes unchanged. */
void pk_binmode(void);
/* New UTF-8 text of a UTF-16 text; a lone surrogate or a unit above 0xFFFF becomes U+FFFD. */
char *pk_utf8(const wchar_t *w);
/* New null-ended vector of the argc texts of wargv, each as pk_utf8 gives it. */
char **pk_utf8_argv(int argc, wchar_t **wargv);

/* Hand evaluation. */

/* New rank array in argument order from av[1] to av[5]; aces are 1 if a 2 is held. */
int *pk_to_int(const char *const *av);
/* New suit array (five letters, no terminator) from av[1] to av[5]. */
char *pk_to_char(const char *const *av);
/* Stable insertion sort by rank; each suit letter moves with its rank. */
void pk_sort(int *ranks, char *suits);
/* The category line of an ordered hand, a constant text. */
const char *pk_result(const int *ranks, const char *suits);
/*
 * The classification's names are poker slang: a street is a straight, a
 * flesh a flush, a kare four of a kind and a set three of a kind.
 */
/* Straight: true when the ordered ranks are five consecutive values. */
bool pk_is_street(const int *ranks);
/* Flush: true when all five suit letters are equal. */
bool pk_is_flesh(const char *suits);
/* Four of a kind: true when four ordered ranks side by side are equal. */
bool pk_is_kare(const int *ranks);
/* Three of a kind: true when three ordered ranks side by side are equal. */
bool pk_is_set(const int *ranks);
/* Equal neighbours: how many adjacent ordered ranks are equal, 0 to 4. */
int pk_pairs(const int *ranks);

/* Card checking. */

/* True when av[1] to av[5] are all valid; else writes one diagnostic and gives false. */
bool pk_is_valid(const char *const *av);
/* True for the face letters J, Q, K and A. */
bool pk_is_rank(char c);
/* True for the suit letters C, D, H and S. */
bool pk_is_suit(char c);
/* True, after writing one diagnostic, when two of av[1] to av[5] are equal. */
bool pk_is_duplicate(const char *const *av);

#endif
