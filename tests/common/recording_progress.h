#pragma once

#include <optional>
#include <vector>

#include "page_export/page_progress.h"

namespace sarnel {

// Remembers the pages the writer tells, and stops it before page
// `stopBefore` (from 0) when that is set.
class RecordingProgress : public PageProgress {
public:
    explicit RecordingProgress(std::optional<int> stopBefore = std::nullopt) : m_stopBefore(stopBefore) {}

    bool goOn(int page, int count) override {
        if (m_stopBefore && page >= *m_stopBefore) return false;
        pages.push_back(page);
        this->count = count;
        return true;
    }

    std::vector<int> pages;  // in the order told
    int count = 0;

private:
    std::optional<int> m_stopBefore;
};

}  // namespace sarnel
