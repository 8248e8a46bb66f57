#include "vertical_text/base/text_run_cache.h"

#include "vertical_text/base/hard_line.h"

const QString& TextRunCache::makeKey(QStringView text, std::span<const StylePiece> pieces) {
    // The key is the layout ids and piece lengths, then the text. Whether a
    // piece has the same style as the one before is kept too, since cutting
    // and measuring join such pieces.
    m_scratchKey.clear();
    m_scratchKey.reserve(text.size() + qsizetype(pieces.size()) * 3 + 1);
    m_scratchKey.append(QChar(char16_t(pieces.size())));
    int previousStyleId = -1;
    for (const StylePiece& piece : pieces) {
        const char16_t sameAsPrevious = piece.styleId == previousStyleId ? 0x8000 : 0;
        previousStyleId = piece.styleId;
        m_scratchKey.append(QChar(char16_t(m_styles.at(piece.styleId).layoutId | sameAsPrevious)));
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
    ++m_measuredShapes;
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

std::size_t TextRunCache::LayoutKeyHash::operator()(const LayoutKey& key) const noexcept {
    std::size_t hash = std::hash<const RunShape*>()(key.shape);
    for (const StylePiece& piece : key.pieces) hash = qHashMulti(hash, piece.length, piece.styleId);
    return hash;
}

const QTextLayout& TextRunCache::layoutFor(const RunShape& shape, std::span<const StylePiece> pieces) {
    LayoutKey key{&shape, std::vector<StylePiece>(pieces.begin(), pieces.end())};
    auto found = m_layouts.find(key);
    if (found != m_layouts.end()) return *found->second;
    while (m_layouts.size() >= kLayoutBudget && !m_layoutOrder.empty()) {
        m_layouts.erase(m_layoutOrder.front());
        m_layoutOrder.pop_front();
    }
    auto layout = shape.createLayout(key.pieces, m_styles);
    m_layoutOrder.push_back(key);
    return *m_layouts.emplace(std::move(key), std::move(layout)).first->second;
}

void TextRunCache::prune() {
    const std::size_t size = m_shapes.size() + m_hardLines.size();
    if (size < 2 * m_sizeAfterSweep + 1024) return;
    // Hard lines first: they hold the shapes of their runs.
    std::erase_if(m_hardLines, [](const auto& entry) { return entry.second.use_count() == 1; });
    std::unordered_set<const RunShape*> dropped;
    std::erase_if(m_shapes, [&dropped](const auto& entry) {
        if (entry.second.use_count() > 1) return false;
        dropped.insert(entry.second.get());
        return true;
    });
    const auto isDropped = [&dropped](const LayoutKey& key) { return dropped.contains(key.shape); };
    std::erase_if(m_layouts, [&isDropped](const auto& entry) { return isDropped(entry.first); });
    std::erase_if(m_layoutOrder, isDropped);
    m_sizeAfterSweep = m_shapes.size() + m_hardLines.size();
}
