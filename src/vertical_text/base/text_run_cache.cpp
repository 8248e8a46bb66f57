#include "vertical_text/base/text_run_cache.h"

#include "vertical_text/base/hard_line.h"

const QString& TextRunCache::makeKey(QStringView text, std::span<const StylePiece> pieces) {
    // The key is the styles and piece lengths, then the text.
    m_scratchKey.clear();
    m_scratchKey.reserve(text.size() + qsizetype(pieces.size()) * 3 + 1);
    m_scratchKey.append(QChar(char16_t(pieces.size())));
    for (const StylePiece& piece : pieces) {
        m_scratchKey.append(QChar(char16_t(piece.styleId)));
        m_scratchKey.append(QChar(char16_t(piece.length >> 16)));
        m_scratchKey.append(QChar(char16_t(piece.length & 0xFFFF)));
    }
    m_scratchKey.append(text);
    return m_scratchKey;
}

std::shared_ptr<const RunShape> TextRunCache::shape(QStringView text, std::span<const StylePiece> pieces) {
    const QString& key = makeKey(text, pieces);
    auto found = m_shapes.find(key);
    if (found != m_shapes.end()) return found->second;
    auto shape = std::make_shared<const RunShape>(text.toString(),
                                                  std::vector<StylePiece>(pieces.begin(), pieces.end()), m_styles);
    m_shapes.emplace(key, shape);
    return shape;
}

std::shared_ptr<const HardLine> TextRunCache::hardLine(QStringView text, std::span<const StylePiece> pieces) {
    auto found = m_hardLines.find(makeKey(text, pieces));
    if (found != m_hardLines.end()) return found->second;
    auto line = std::make_shared<const HardLine>(text, pieces, *this);
    m_hardLines.emplace(makeKey(text, pieces), line);
    return line;
}

const QTextLayout& TextRunCache::layoutFor(const RunShape& shape) {
    auto found = m_layouts.find(&shape);
    if (found != m_layouts.end()) return *found->second;
    while (m_layouts.size() >= kLayoutBudget && !m_layoutOrder.empty()) {
        m_layouts.erase(m_layoutOrder.front());
        m_layoutOrder.pop_front();
    }
    auto inserted = m_layouts.emplace(&shape, shape.createLayout(m_styles)).first;
    m_layoutOrder.push_back(&shape);
    return *inserted->second;
}

void TextRunCache::prune() {
    const std::size_t size = m_shapes.size() + m_hardLines.size();
    if (size < 2 * m_sizeAfterSweep + 1024) return;
    // Hard lines first: they hold the shapes of their runs.
    std::erase_if(m_hardLines, [](const auto& entry) { return entry.second.use_count() == 1; });
    std::erase_if(m_shapes, [this](const auto& entry) {
        if (entry.second.use_count() > 1) return false;
        m_layouts.erase(entry.second.get());
        return true;
    });
    std::erase_if(m_layoutOrder, [this](const RunShape* shape) { return !m_layouts.contains(shape); });
    m_sizeAfterSweep = m_shapes.size() + m_hardLines.size();
}
