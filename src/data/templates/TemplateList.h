// What all configuration tables share: rows in file order, found by their key.
#pragma once

#include "base/Bytes.h"
#include "base/Geometry.h"

#include <functional>
#include <unordered_map>

namespace nuvo {

class Random;

/// What reading a row may need beside its bytes.
struct TemplateContext {
    Random& random;
    std::function<bool()> isExtImageLoaded;
};

/// A table as the package reader sees it.
class BaseTemplateList {
public:
    virtual ~BaseTemplateList() = default;

    /// Appends one row. A row that makes no sense fails the reader.
    virtual void readRow(ByteArray& in, const TemplateContext& context) = 0;
    virtual void clear() = 0;
};

/// `Row` has `static Row read(ByteArray&, const TemplateContext&)` and `key()`. Of two rows with one key the later is
/// found.
template <class Row>
class TemplateList : public BaseTemplateList {
public:
    /// Null for a key without a row.
    const Row* getTemplate(std::int64_t key) const
    {
        const auto found = _places.find(key);
        return found != _places.end() ? &_rows[found->second] : nullptr;
    }

    const std::vector<Row>& getRows() const { return _rows; }

    void readRow(ByteArray& in, const TemplateContext& context) override
    {
        _rows.push_back(Row::read(in, context));
        _places[_rows.back().key()] = _rows.size() - 1;
    }

    void clear() override
    {
        _rows.clear();
        _places.clear();
    }

    /// The rows that pass the test, in table order.
    template <class Test>
    std::vector<const Row*> select(Test test) const
    {
        std::vector<const Row*> selected;
        for (const Row& row : _rows) {
            if (test(row))
                selected.push_back(&row);
        }
        return selected;
    }

protected:
    std::vector<Row> _rows;

private:
    std::unordered_map<std::int64_t, std::size_t> _places;
};

} // namespace nuvo
