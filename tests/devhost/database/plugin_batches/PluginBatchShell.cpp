// Runs a golden script of the plug-in's batches the way the engine shell runs one, but on a fresh
// in-memory database that holds the host's schema and, for every script except the one that
// creates them, the plug-in's own tables and views as its installation creates them.
//   plugin_batch_shell SETUP SCRIPT
// The session's clock stands still at Monday 3 August 2026 06:00, so times in the output repeat.

#include "BatchSplitter.h"

#include "ScriptRunner.h"
#include "devhost/HostSchema.h"
#include "tsql/exec/Database.h"
#include "tsql/exec/Session.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs every batch of the setup script, as the plug-in's installation ran them: a batch that
// fails (the icon set read from a system database the development host does not have) fails
// there too and the plug-in goes on. What the setup prints is checked by its own golden test,
// which runs it as a script.
void runSetup(tsql::Session& session, const std::string& path) {
    for (const auto& batch : devhost::detail::splitBatches(readFile(path)))
        session.run(batch.text);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: plugin_batch_shell SETUP SCRIPT\n";
        return 2;
    }
    const std::string setup = argv[1];
    const std::string script = argv[2];
    try {
        tsql::SessionOptions options;
        const tsql::DateTime now = *tsql::DateTime::fromCivil({2026, 8, 3, 6, 0, 0, 0});
        options.clock = [now] { return now; };
        tsql::Session session(tsql::Database::open(":memory:"), options);
        const auto deferred = devhost::runHostSchema(session);
        if (!deferred.empty())
            throw std::runtime_error("the engine does not run the host schema batch at " + deferred.front());
        if (!std::filesystem::equivalent(setup, script))
            runSetup(session, setup);
        std::istringstream in(readFile(script));
        tsql::runScript(in, session, std::cout);
    } catch (const std::exception& e) {
        std::cerr << "plugin_batch_shell: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
