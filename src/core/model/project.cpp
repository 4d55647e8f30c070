#include "model/project.h"

#include <utility>

namespace kenmora {

namespace {

constexpr JointGrid Project::* kGrids[] = {&Project::NchiGrid1,       &Project::NchiGrid2,     &Project::KanamonoGrid1,
                                           &Project::KanamonoGrid2,   &Project::ToshiHasiraGrid, &Project::DesumiGrid1,
                                           &Project::DesumiGrid2,     &Project::SetugoSiyoGrid1, &Project::SetugoSiyoGrid2};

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
    t.ZumenData = std::move(p.ZumenData);
    t.TorisinData = std::move(p.TorisinData);
    t.NanameTorisinData = std::move(p.NanameTorisinData);
    t.MensekiList1 = std::move(p.MensekiList1);
    t.MensekiList2 = std::move(p.MensekiList2);
    t.MensekiList3 = std::move(p.MensekiList3);
    t.BackData = std::move(p.BackData);
    t.grids.reserve(std::size(kGrids));
    for (auto g : kGrids) t.grids.push_back(std::move(p.*g));
    return t;
}

void putTables(Project& p, ProjectTables&& t) {
    p.ZumenData = std::move(t.ZumenData);
    p.TorisinData = std::move(t.TorisinData);
    p.NanameTorisinData = std::move(t.NanameTorisinData);
    p.MensekiList1 = std::move(t.MensekiList1);
    p.MensekiList2 = std::move(t.MensekiList2);
    p.MensekiList3 = std::move(t.MensekiList3);
    p.BackData = std::move(t.BackData);
    for (std::size_t i = 0; i < t.grids.size() && i < std::size(kGrids); ++i) p.*kGrids[i] = std::move(t.grids[i]);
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

}  // namespace kenmora
