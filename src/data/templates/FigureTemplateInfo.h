// The figure that a monster, NPC, pet or partner row is drawn with.
#pragma once

#include "data/templates/TemplateList.h"

namespace nuvo {

/// What draws a monster or an NPC.
enum class CharacterType { monster, partner, npc, effect, pet, collect, none };

/// While the extension image pack is missing, the getters answer from the row that `defaultFigure` names.
class FigureTemplateInfo {
public:
    const std::string& getPicPath() const { return shown()._picPath; }
    int getPicWidth() const { return shown()._picWidth; }
    int getPicHeight() const { return shown()._picHeight; }
    int getOffsetX() const { return shown()._offsetX; }
    /// The pixels by which the figure is raised.
    int getOffsetY() const { return shown()._offsetY; }
    /// A factor.
    double getScale() const { return shown()._scale; }

    std::string name;
    /// A row of the same table, or 0.
    int defaultFigure = 0;

protected:
    void readFigure(ByteArray& in, const TemplateContext& context);
    /// From the ones digit of a row's operate type. What the digit 1 means differs by table.
    static CharacterType decodeCharacterType(int operateType, CharacterType digitOne);

private:
    template <class Row>
    friend class FigureTemplateList;

    const FigureTemplateInfo& shown() const { return _standIn && !_context->isExtImageLoaded() ? *_standIn : *this; }

    std::string _picPath;
    int _picWidth = 0;
    int _picHeight = 0;
    int _offsetX = 0;
    int _offsetY = 0;
    double _scale = 1;
    const FigureTemplateInfo* _standIn = nullptr;
    const TemplateContext* _context = nullptr;
};

template <class Row>
class FigureTemplateList : public TemplateList<Row> {
public:
    /// Once all rows are read.
    void linkDefaultFigures()
    {
        for (Row& row : this->_rows)
            row._standIn = row.defaultFigure != 0 ? this->getTemplate(row.defaultFigure) : nullptr;
    }
};

} // namespace nuvo
