// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC

// Decoding, ordering and classification of every hand of the 52-card deck.
#include <benchmark/benchmark.h>

#include "deck.h"
#include "held.h"
#include "pk.h"

namespace {

void
BM_EveryHandOfTheDeck(benchmark::State &state)
{
	long hands = 0;
	for (auto _ : state) {
		for_each_hand([&](const char *const *av) {
			// The program keeps its blocks; here they go at the end of each hand.
			Held held;
			int *r = pk_to_int(av);
			char *s = pk_to_char(av);
			pk_sort(r, s);
			benchmark::DoNotOptimize(pk_result(r, s));
			hands++;
		});
	}
	state.SetItemsProcessed(hands);
	state.counters["hands/s"] =
	    benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EveryHandOfTheDeck)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
