#include <QApplication>
#include <QScreen>

#include "core/program_state.h"
#include "platform/std/random_source.h"
#include "platform/std/units.h"
#include "ui/frm_concentration.h"

namespace {

// Until the records file is wired in, nothing is read or kept.
class NoRecords final : public talvo::PlayerRecordsAccess {
public:
    std::optional<talvo::PlayerTotals> ReadTotals(std::int16_t) override { return std::nullopt; }
    void SavePlayerRecord(std::int16_t, const std::string&, const talvo::PlayerTotals&) override {}
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QSize screen = QApplication::primaryScreen()->size();
    talvo::scmConcentration state = talvo::StartUpState(talvo::PixelsToTwips(screen.width()),
                                                        talvo::PixelsToTwips(screen.height()));
    auto random = talvo::SeededRandomSource::FromClock();
    NoRecords records;
    talvo::frmConcentration window(state, random, records);
    window.adjustSize();
    window.move(QApplication::primaryScreen()->availableGeometry().center() -
                window.rect().center());
    window.show();
    return QApplication::exec();
}
