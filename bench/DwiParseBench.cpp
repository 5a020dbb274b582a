// Loading a chart: ParseHeader and then ParseSteps on one generated file,
// counted in bytes of the file per second. Two shapes: a song file whose
// bytes are shared by several charts, and a file that is one single chart,
// where the step reader and the notes do the most work per byte.
#include "Game/DwiFile.h"
#include "ToolKit/Log.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// Accepts and drops everything, so the step strings of the log cost their
// formatting but do not fill the disk over thousands of iterations.
class DiscardingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// Lines of eight-character measures of every kind of step text, CR LF ended.
std::string StepLines(std::size_t bytes, std::mt19937& random)
{
    static const char* const measures[] = { "00002000", "20002000", "4(0000)6", "80008000", "4!400080",
        "[204060]", "{2468}00", "`2468'00", "13790AB0", "<28>2!20", "20402080", "(2040608" };
    std::string lines;
    while (lines.size() < bytes) {
        for (int measure = 0; measure < 8; ++measure)
            lines += measures[random() % std::size(measures)];
        lines += "\r\n";
    }
    return lines;
}

std::string SongChart(std::size_t bytes)
{
    std::mt19937 random(1);
    std::string text = "// Generated for the chart benchmark\r\n#TITLE:Benchmark;\r\n#ARTIST:Stepora;\r\n"
                       "#BPM:128.12;\r\n#GAP:250;\r\n#FREEZE:64.000=500.000;\r\n"
                       "#CHANGEBPM:128.000=70.000,192.000=140.000;\r\n";
    const std::size_t share = bytes / 5;
    for (const char* name : { "BASIC", "ANOTHER", "MANIAC" })
        text += std::string("#SINGLE:") + name + ":5:\r\n" + StepLines(share, random) + ";\r\n";
    text += "#DOUBLE:MANIAC:9:\r\n" + StepLines(share, random) + ":\r\n" + StepLines(share, random) + ";\r\n";
    return text;
}

std::string SingleChart(std::size_t bytes)
{
    std::mt19937 random(2);
    return "#BPM:150;\r\n#SINGLE:MANIAC:9:\r\n" + StepLines(bytes, random) + ";\r\n";
}

void ParseChart(benchmark::State& state, std::string (*makeChart)(std::size_t))
{
    const std::string text = makeChart(static_cast<std::size_t>(state.range(0)) << 20);
    const std::string path = (std::filesystem::temp_directory_path() / ("stepora-dwi-bench-" + std::to_string(getpid()) + ".dwi")).string();
    std::ofstream(path, std::ios::binary) << text;

    DiscardingBuffer discard;
    std::streambuf* const logBuffer = static_cast<std::ostream&>(ErrLog).rdbuf(&discard);
    std::size_t arrows = 0;
    for (auto _ : state) {
        DwiHeader header;
        std::vector<Note> notes;
        DwiFile::ParseHeader(&header, path);
        DwiFile::ParseSteps(notes, path, DwiFile::Maniac);
        arrows = notes.size();
        benchmark::DoNotOptimize(notes.data());
    }
    static_cast<std::ostream&>(ErrLog).rdbuf(logBuffer);
    std::filesystem::remove(path);

    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["arrows"] = static_cast<double>(arrows);
}

} // namespace

BENCHMARK_CAPTURE(ParseChart, Song, SongChart)->Arg(1)->Arg(4)->ArgName("MB")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseChart, SingleChart, SingleChart)->Arg(1)->Arg(4)->ArgName("MB")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Memory freed by one iteration stays in the process for the next, so
    // the figures are those of the reader and not of the first touch of
    // fresh pages, which in a virtual machine can cost tens of microseconds
    // a page and then outweighs everything else for the larger charts.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
