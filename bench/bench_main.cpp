// Benchmarks of Amberlin's main window on the offscreen platform.
//
//   amberlin_bench [--startup_runs=N] [--memory_events=N] [--paint_log] [Google Benchmark flags]
//
// Every case is timed beside its reference in the same run; the ratios and their targets
// are printed after Google Benchmark's own table. The exit status is non-zero only when a
// case could not be driven at all (a crash ends the process anyway): slow figures are
// reported, never failed.

#include "bench_support.h"

#include "platform/size_caches.h"

#include <QApplication>

#include <cstring>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    // The allocator as main() sets it, before anything is allocated.
    SizeCaches::returnLargeBlocks();
    if (qEnvironmentVariableIsEmpty("AMBERLIN_OUTPUT_DIR"))
        qputenv("AMBERLIN_OUTPUT_DIR", AMBERLIN_BENCH_OUTPUT_DIR);
    for (int i = 1; i < argc; ++i) {
        const std::size_t prefix = std::strlen(Bench::kChildArgument);
        if (std::strncmp(argv[i], Bench::kChildArgument, prefix) == 0)
            return Bench::runStartupChild(argv[i] + prefix);
        const std::size_t memory = std::strlen(Bench::kMemoryChildArgument);
        if (std::strncmp(argv[i], Bench::kMemoryChildArgument, memory) == 0)
            return Bench::runMemoryChild(argv[i] + memory);
    }

    // Our own flags are taken out before Google Benchmark sees the rest.
    std::vector<char *> args;
    for (int i = 0; i < argc; ++i) {
        static const char runs[] = "--startup_runs=";
        if (std::strncmp(argv[i], runs, sizeof runs - 1) == 0)
            Bench::setStartupRuns(std::atoi(argv[i] + sizeof runs - 1));
        else if (std::strncmp(argv[i], "--memory_events=", 16) == 0)
            Bench::setMemoryEvents(std::atoi(argv[i] + 16));
        else if (std::strcmp(argv[i], "--paint_log") == 0)
            Bench::setPaintLog(true);
        else
            args.push_back(argv[i]);
    }
    int count = int(args.size());
    args.push_back(nullptr);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(count, args.data());
    QApplication::setStyle(QStringLiteral("Fusion"));

    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    Bench::registerEventBenchmarks();
    Bench::registerGraphBenchmarks();
    Bench::registerStartupBenchmarks();
    Bench::registerMemoryBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Bench::printSummary();
    return Bench::anyBroken() ? 1 : 0;
}
