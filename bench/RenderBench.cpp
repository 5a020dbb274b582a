// Time per frame of the render pass on a play-screen-like frame.
#include "PlayScreenScene.h"

#include <benchmark/benchmark.h>

static void BM_RenderPlayScreen(benchmark::State& state)
{
    PlayScreenScene scene(static_cast<unsigned>(state.range(0)));
    for (auto _ : state)
        scene.DrawFrame();
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::to_string(state.range(0)) + " moving arrows");
}
BENCHMARK(BM_RenderPlayScreen)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
