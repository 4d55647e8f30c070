#include "model/project.h"

#include <iterator>
#include <utility>

namespace kenmora {

namespace {

constexpr JointGrid Project::* kGrids[] = {&Project::NchiGrid1,       &Project::NchiGrid2,     &Project::KanamonoGrid1,
                                           &Project::KanamonoGrid2,   &Project::ToshiHasiraGrid, &Project::DesumiGrid1,
                                           &Project::DesumiGrid2,     &Project::SetugoSiyoGrid1, &Project::SetugoSiyoGrid2};

// Calls f(member of p, its place in t) for every large table.
template <class F>
void eachTable(Project& p, ProjectTables& t, F&& f) {
    f(p.ZumenData, t.ZumenData);
    f(p.TorisinData, t.TorisinData);
    f(p.NanameTorisinData, t.NanameTorisinData);
    f(p.MensekiList1, t.MensekiList1);
    f(p.MensekiList2, t.MensekiList2);
    f(p.MensekiList3, t.MensekiList3);
    f(p.BackData, t.BackData);
    for (std::size_t i = 0; i < std::size(kGrids); ++i) f(p.*kGrids[i], t.grids[i]);
}

// Puts the tables back into their project however the scope is left.
class Lent {
public:
    explicit Lent(Project& p) : p_(p), t_(takeTables(p)) {}
    ~Lent() { putTables(p_, std::move(t_)); }
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;

private:
    Project& p_;
    ProjectTables t_;
};

}  // namespace

ProjectTables takeTables(Project& p) {
    ProjectTables t;
    eachTable(p, t, [](auto& inProject, auto& taken) { taken = std::move(inProject); });
    return t;
}

void putTables(Project& p, ProjectTables&& t) {
    eachTable(p, t, [](auto& inProject, auto& taken) { inProject = std::move(taken); });
}

Project copyWithNewTables(Project& p) {
    Project fresh;
    ProjectTables tables = takeTables(fresh);
    // The copy is made while p's tables are lent out, so only its small members are copied.
    Project q = [&p] {
        Lent lent(p);
        return Project(p);
    }();
    putTables(q, std::move(tables));
    return q;
}

void copyWithNewTables(Project& p, Project& into) {
    static const ProjectTables fresh = [] {
        Project q;
        return takeTables(q);
    }();
    ProjectTables tables = takeTables(into);
    auto reset = [](CellTable& t, const CellTable& made) {
        if (t.fields() != made.fields() || t.rows() != made.rows()) t = made;
        else t.fillZero();
    };
    reset(tables.ZumenData, fresh.ZumenData);
    reset(tables.TorisinData, fresh.TorisinData);
    reset(tables.NanameTorisinData, fresh.NanameTorisinData);
    reset(tables.MensekiList1, fresh.MensekiList1);
    reset(tables.MensekiList2, fresh.MensekiList2);
    reset(tables.MensekiList3, fresh.MensekiList3);
    for (std::size_t s = 0; s < tables.BackData.size(); ++s)
        if (tables.BackData[s].written() || !(tables.BackData[s].fields() == fresh.BackData[s].fields() &&
                                              tables.BackData[s].rows() == fresh.BackData[s].rows()))
            tables.BackData[s] = fresh.BackData[s];
    for (JointGrid& g : tables.grids) g.clear();
    {
        // Only the small members are copied while p's tables are lent out.
        Lent lent(p);
        into = p;
    }
    putTables(into, std::move(tables));
}

}  // namespace kenmora
