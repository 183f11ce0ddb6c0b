#include "ScenarioFinish.h"

#include "engine/Operace.h"
#include "engine/SadaUkonceni.h"

#include <QStringList>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace scenario {

using provozmat::TOperace;

namespace {

double number(const QString& text, const char* what) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        throw std::invalid_argument(std::string("finish takes ") + what);
    return value;
}

// Issues each material's required quantity from its positions in their order.
void issueAsRequired(TOperace& op) {
    for (auto& material : op.GetMaterialyPodleKusyOdvadene(0)) {
        double remaining = material.MnozstviPozadovano;
        for (auto& position : material.arrVydeje) {
            position.Mnozstvi = std::max(0.0, std::min(remaining, position.SkladMnozstvi));
            remaining -= position.Mnozstvi;
        }
    }
    op.prepoctiMnozstviKvydeji();
}

} // namespace

FinishRequest parseFinish(const ScenarioLine& line) {
    if (line.operands.size() < 2)
        throw std::invalid_argument("finish takes a bar code and the good pieces");
    FinishRequest request;
    request.good = number(line.operands[1], "the good pieces as a number");
    for (qsizetype i = 2; i < line.operands.size(); ++i) {
        const QString& word = line.operands[i];
        if (word == u"final")
            request.final = true;
        else if (word == u"issue")
            request.issue = true;
        else if (word == u"order")
            request.wholeOrder = true;
        else if (i == 2)
            request.scrap = number(word, "the scrap as a number");
        else
            throw std::invalid_argument("finish takes final, issue and order after the pieces");
    }
    return request;
}

void finishRun(provozmat::TGlobalData& data, const provozmat::Host& host, std::int32_t idLogLCD,
               const FinishRequest& request) {
    const bool wholeOrder = request.wholeOrder && provozmat::sadaUkonceni::zahajenoSdruzene(host, idLogLCD);
    std::vector<std::unique_ptr<TOperace>> operations;
    for (const std::int32_t id : provozmat::sadaUkonceni::radky(host, idLogLCD, wholeOrder)) {
        auto op = std::make_unique<TOperace>(data, host, QString::number(id), provozmat::ioIDLogLCD);
        if (op->IDLogLCD == 0)
            return; // not loaded: the session has shown why
        op->SdruzPrikaz = wholeOrder;
        op->KusyOdvadene = request.good;
        if (id == idLogLCD) {
            op->PocetZmetku = request.scrap;
            op->KonecneOdvedeni = request.final;
        }
        operations.push_back(std::move(op));
    }
    if (operations.empty())
        throw std::invalid_argument("the selected run is not started");
    provozmat::TOperaceArr set;
    for (auto& op : operations) {
        if (op->ZjednuduseniEvidenceLCD) {
            // Simplified recording: finished on the spot with no pieces.
            op->KusyOdvadene = 0;
            provozmat::TOperaceArr alone;
            op->UkoncitOperaci(alone);
            continue;
        }
        if (request.issue)
            issueAsRequired(*op);
        set.push_back(op.get());
    }
    if (set.empty())
        return;
    provozmat::TOperaceArr alone;
    set.front()->UkoncitOperaci(set.size() == 1 ? alone : set);
}

} // namespace scenario
