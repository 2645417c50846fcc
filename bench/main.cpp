// The benchmark program. Runs on Qt's offscreen platform unless another is
// named, and after the usual table prints the main window's deal as a ratio of
// the plain labels' time.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <map>
#include <string>

namespace {

// The console table, remembering each benchmark's real time per iteration (the
// median when repetitions are asked for).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) {
                continue;
            }
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median) {
                auto& time = times_[run.run_name.function_name];
                if (median || !time.fromMedian) {
                    time = {
                        run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit),
                        median};
                }
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto ratio = [this](const char* what, const char* against) {
            const auto a = times_.find(what);
            const auto b = times_.find(against);
            if (a != times_.end() && b != times_.end() && b->second.seconds > 0) {
                std::printf("ratio %s / %s = %.2f\n", what, against,
                            a->second.seconds / b->second.seconds);
            }
        };
        ratio("BM_MainWindowDeal8x8", "BM_SixtyFourPlainLabels");
        ratio("BM_MainWindowDeal8x8After3x3", "BM_SixtyFourPlainLabels");
    }

private:
    struct Time {
        double seconds = 0;
        bool fromMedian = false;
    };
    std::map<std::string, Time> times_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
