// Decoding, ordering and classification of every hand of the 52-card deck.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "pk.h"

namespace {

void
BM_EveryHandOfTheDeck(benchmark::State &state)
{
	static const char *const ranks[] = {
	    "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
	std::vector<std::string> deck;
	for (const char *r : ranks)
		for (const char *s : {"C", "D", "H", "S"})
			deck.push_back(std::string(r) + s);

	const char *av[7] = {"handix", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
	long hands = 0;
	for (auto _ : state) {
		for (size_t a = 0; a < 52; a++)
			for (size_t b = a + 1; b < 52; b++)
				for (size_t c = b + 1; c < 52; c++)
					for (size_t d = c + 1; d < 52; d++)
						for (size_t e = d + 1; e < 52; e++) {
							av[1] = deck[a].c_str();
							av[2] = deck[b].c_str();
							av[3] = deck[c].c_str();
							av[4] = deck[d].c_str();
							av[5] = deck[e].c_str();
							int *r = pk_to_int(av);
							char *s = pk_to_char(av);
							pk_sort(r, s);
							benchmark::DoNotOptimize(pk_result(r, s));
							std::free(r);
							std::free(s);
							hands++;
						}
	}
	state.SetItemsProcessed(hands);
	state.counters["hands/s"] =
	    benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EveryHandOfTheDeck)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
