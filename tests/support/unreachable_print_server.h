// A print server that cannot be reached, as on a desktop where none runs: no printer, and the
// reason the client gives, so every job goes to a PDF file the pilot names.
#pragma once

#include "windows/ui/printer.h"

#include <optional>
#include <string>

class UnreachablePrintServer final : public ui::PrintQueue {
public:
    UnreachablePrintServer() { ui::setPrintQueue(this); }
    ~UnreachablePrintServer() override { ui::setPrintQueue(nullptr); }
    UnreachablePrintServer(const UnreachablePrintServer&) = delete;
    UnreachablePrintServer& operator=(const UnreachablePrintServer&) = delete;
    std::optional<QString> defaultPrinter() const override { return std::nullopt; }
    void check(const QString&) const override {}
    int submit(const QString&, const QString&, const QByteArray&) const override
    {
        throw ui::PrinterQueueError("no server");
    }
    JobState jobState(const QString&, int) const override { return {}; }
    std::string unreachable() const override { return "Connection refused"; }
};
