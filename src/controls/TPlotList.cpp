/*
 * Keeps a plot's curves in a vector with the newest at index 0. AddPlot looks up the id first, so
 * it overwrites an existing curve's points rather than adding a second one with that id. FindPlot
 * is a linear search returning the first match, and RemovePlot erases that match by index.
 */
#include "controls/TPlotList.h"

#include <algorithm>
#include <utility>

bool TPlotListMember::Holds(const double* xs, const double* ys, int count) const
{
    // A zero or negative count is treated as an empty curve.
    const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
    return x.size() == n && y.size() == n && std::equal(x.begin(), x.end(), xs) && std::equal(y.begin(), y.end(), ys);
}

bool TPlotList::AddPlot(const double* x, const double* y, int count, int id, TColor color, TMyPlotStyle style)
{
    const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
    TPlotListMember* existing = FindPlot(id);
    // Inserting at the front shifts every member, so pointers obtained earlier from FindPlot no
    // longer hold.
    TPlotListMember& member = existing ? *existing : *members.insert(members.begin(), TPlotListMember{});
    member.x.clear();
    member.y.clear();
    // When n is 0 the source arrays are never read, so x and y may be null for an empty curve.
    if (n > 0) {
        member.x.assign(x, x + n);
        member.y.assign(y, y + n);
    }
    if (existing)
        return true;
    member.color = color;
    member.style = style;
    member.id = id;
    return false;
}

bool TPlotList::RemovePlot(int id)
{
    const TPlotListMember* found = std::as_const(*this).FindPlot(id);
    if (!found)
        return false;
    // The const pointer becomes an index through its offset from data(), since the vector stores
    // its members contiguously.
    members.erase(members.begin() + (found - members.data()));
    return true;
}

TPlotListMember* TPlotList::FindPlot(int id)
{
    // Reuses the const search and casts away const, which is valid because *this is non-const
    // here.
    return const_cast<TPlotListMember*>(std::as_const(*this).FindPlot(id));
}

const TPlotListMember* TPlotList::FindPlot(int id) const
{
    const auto found = std::find_if(members.begin(), members.end(), [id](const auto& m) { return m.id == id; });
    return found == members.end() ? nullptr : &*found;
}

const std::vector<TPlotListMember>& TPlotList::NewestFirst() const
{
    return members;
}

bool TPlotList::Empty() const
{
    return members.empty();
}
