#pragma once
// The fixed tables of the assembler's stores. Every table keeps the size the stores were designed
// for (350 lines, 6 programs, 6,800 words ...), and every access goes through one checked
// accessor: an index outside the table is an internal error that reads an empty value and
// writes nothing, so a wrong index can never touch memory it does not own.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvanta {

/// Shows the internal-error box for an index outside a table of `size` entries.
void ReportTableIndex(std::u16string_view table, int index, int size);

template <class T> class CheckedTable {
public:
    CheckedTable(std::u16string_view name, int size, T fill = T{})
        : name_(name), rows_(static_cast<std::size_t>(size), std::move(fill)) {}

    [[nodiscard]] int Size() const { return static_cast<int>(rows_.size()); }
    [[nodiscard]] bool Has(int i) const { return i >= 0 && i < Size(); }

    /// Entry i; outside the table an internal error and an empty value.
    [[nodiscard]] const T &Get(int i) const {
        if (Has(i))
            return rows_[static_cast<std::size_t>(i)];
        ReportTableIndex(name_, i, Size());
        static const T kNone{};
        return kNone;
    }

    /// Entry i := value; outside the table an internal error, nothing written, false.
    bool Set(int i, T value) {
        if (!Has(i)) {
            ReportTableIndex(name_, i, Size());
            return false;
        }
        rows_[static_cast<std::size_t>(i)] = std::move(value);
        return true;
    }

    /// Entry i += n (counters); outside the table an internal error, nothing written.
    bool Add(int i, T n) {
        if (!Has(i)) {
            ReportTableIndex(name_, i, Size());
            return false;
        }
        rows_[static_cast<std::size_t>(i)] += n;
        return true;
    }

    /// Calls f(entry) to change entry i in place; outside the table an internal error, false.
    template <class F> bool Update(int i, F &&f) {
        if (!Has(i)) {
            ReportTableIndex(name_, i, Size());
            return false;
        }
        f(rows_[static_cast<std::size_t>(i)]);
        return true;
    }

    /// Entries 0 to count - 1 := value (the resets clear a leading part of a table).
    void Fill(const T &value, int count) {
        const std::size_t n =
            count < 0 ? 0 : std::min(rows_.size(), static_cast<std::size_t>(count));
        for (std::size_t i = 0; i < n; ++i)
            rows_[i] = value;
    }
    void FillAll(const T &value) { Fill(value, Size()); }

private:
    std::u16string_view name_;
    std::vector<T> rows_;
};

/// Rows of text that hold at most `maxChars` characters each, as the fixed character rows of the
/// stores did (a row of 101 characters holds 100 and its terminator); longer texts are cut.
class TextRows {
public:
    TextRows(std::u16string_view name, int size, int maxChars)
        : rows_(name, size), maxChars_(maxChars) {}

    [[nodiscard]] int Size() const { return rows_.Size(); }
    [[nodiscard]] bool Has(int i) const { return rows_.Has(i); }
    [[nodiscard]] int MaxChars() const { return maxChars_; }
    [[nodiscard]] const std::u16string &Get(int i) const { return rows_.Get(i); }
    bool Set(int i, std::u16string_view text) {
        return rows_.Set(i, std::u16string(text.substr(0, static_cast<std::size_t>(maxChars_))));
    }
    /// Character k of row i; 0 at and past the end of the text, as after a terminator.
    [[nodiscard]] char16_t Mozi(int i, int k) const {
        const std::u16string &row = rows_.Get(i);
        return k >= 0 && static_cast<std::size_t>(k) < row.size() ? row[static_cast<std::size_t>(k)]
                                                                  : u'\0';
    }
    void Fill(std::u16string_view text, int count) { rows_.Fill(std::u16string(text), count); }
    void FillAll(std::u16string_view text) { rows_.FillAll(std::u16string(text)); }

private:
    CheckedTable<std::u16string> rows_;
    int maxChars_;
};

} // namespace orvanta
