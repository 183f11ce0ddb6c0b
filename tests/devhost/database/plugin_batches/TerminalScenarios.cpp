// The scripts of the terminal: identifying workers, and its lists over the host's defined
// overviews.

#include "CorpusWorkplace.h"

#include "terminal/GlobalData.h"
#include "terminal/RecordedDialogs.h"

namespace provozmat::test {

namespace {

void terminalIdentification(Workplace& place, devhost::BatchRecorder& recorder) {
    const ComputerNamed computer("DILNA-01");
    RecordedDialogs dialogs;
    workersAndLoginMethod(place, recorder, 0);
    {
        recorder.comment(QStringLiteral("By number."));
        TGlobalData session(place.employeeBrowse(), dialogs);
        session.PrihlasitZamestnance(QStringLiteral("123"));
        session.ZadatHesloZamestnance(QStringLiteral("spatne"));
        session.ZadatHesloZamestnance(QStringLiteral("tajne"));
        session.PrihlasitZamestnance(QStringLiteral("999"));
    }
    recorder.comment(QStringLiteral("Set-up: login by chip code."));
    place.setUp(QStringLiteral("UPDATE KTab_LCDKonfigurace7EK SET ZpusobPrihlaseni=1 WHERE ID=0"));
    {
        recorder.comment(QStringLiteral("By chip code."));
        TGlobalData session(place.employeeBrowse(), dialogs);
        session.PrihlasitZamestnance(QStringLiteral("0042A"));
        session.ZadatHesloZamestnance(QStringLiteral("tajne"));
        session.PrihlasitZamestnance(QStringLiteral("O'Neil"));
    }
}

} // namespace

std::vector<Scenario> terminalScenarios() {
    return {
        {"terminal_identification",
         "The terminal on computer DILNA-01 identifies workers: by number, then by chip code (also one\n"
         "with an apostrophe), with the password step; a wrong password and an unknown worker refused.",
         true, terminalIdentification},
    };
}

} // namespace provozmat::test
