/*
 * Sorts paths into groups, records which pairs inside a group conflict, and returns the paths of
 * the group whose best single path or compatible pair weighs most. ChoosePaths handles empty input
 * itself and otherwise builds a temporary PathChoice, whose constructor does the grouping and the
 * conflict listing; Chosen only reads the result. The groups must all be formed before conflicts
 * are listed, because the first path of a group is judged against the first paths of the other
 * groups. Paths are handled by index throughout, and on equal weight the earlier one stays.
 */
#include "Development/PathChoice.h"

#include <algorithm>
#include <set>
#include <utility>

#include "Figures/CommonValues.h"

namespace Halvorn::Mirel {

namespace {
// A group of 100 paths means at most 4950 pairs to test. In a larger group no conflict is
// recorded, so all its pairs count as compatible.
constexpr std::size_t maxListedGroup = 100;

class PathChoice {
public:
    PathChoice(const std::vector<std::vector<std::int32_t>>& paths, const std::vector<double>& weights)
        : paths_(paths), weights_(weights)
    {
        FormGroups();
        for (std::size_t g = 0; g < groups_.size(); ++g)
            ListConflicts(g);
    }

    std::vector<std::int32_t> Chosen() const
    {
        std::size_t winner = 0;
        double winnerSum = 0.0;
        std::int32_t first = -1;
        std::int32_t partner = -1;
        for (std::size_t g = 0; g < groups_.size(); ++g) {
            double bestSum = 0.0;
            std::int32_t bestFirst = -1;
            std::int32_t bestPartner = -1;
            for (const std::int32_t p : groups_[g]) {
                double sum = Weight(p);
                std::int32_t withP = -1;
                // A partner must raise the sum, so one of weight 0 is never taken. If no partner
                // does, path p stands alone with its own weight.
                for (const std::int32_t q : groups_[g])
                    if (q != p && !Conflict(p, q) && Weight(p) + Weight(q) > sum) {
                        sum = Weight(p) + Weight(q);
                        withP = q;
                    }
                if (sum > bestSum) {
                    bestSum = sum;
                    bestFirst = p;
                    bestPartner = withP;
                }
            }
            // The first group is taken whatever its sum, so winner and first describe a real group
            // even when nothing weighs more than zero.
            if (g == 0 || bestSum > winnerSum) {
                winner = g;
                winnerSum = bestSum;
                first = bestFirst;
                partner = bestPartner;
            }
        }
        // first is still -1 when no weight is above zero; path 0 then stands in.
        std::vector<std::int32_t> chosen{first < 0 ? 0 : first};
        if (partner < 0 || groups_.empty())
            return chosen;
        chosen.push_back(partner);
        // With weights 5, 3 and 4 and no conflicts, paths 0 and 2 form the pair with a sum of 9,
        // and path 1 is added here, giving 0, 2, 1.
        for (const std::int32_t p : groups_[winner])
            if (p != chosen[0] && p != partner && !Conflict(p, chosen[0]) && !Conflict(p, partner))
                chosen.push_back(p);
        return chosen;
    }

private:
    double Weight(std::int32_t p) const
    {
        // A path without an entry in the weights counts as 0, so a short weight list is accepted.
        return static_cast<std::size_t>(p) < weights_.size() ? weights_[static_cast<std::size_t>(p)] : 0.0;
    }
    const std::vector<std::int32_t>& Path(std::int32_t p) const { return paths_[static_cast<std::size_t>(p)]; }

    void FormGroups()
    {
        const auto n = static_cast<std::int32_t>(paths_.size());
        std::vector<bool> grouped(paths_.size(), false);
        for (std::int32_t p = 0; p < n; ++p) {
            if (grouped[static_cast<std::size_t>(p)])
                continue;
            grouped[static_cast<std::size_t>(p)] = true;
            std::vector<std::int32_t> group{p};
            // Candidates are compared only with the opening path p. Paths {1,2}, {3,4} and {4,5}
            // therefore form one group although the last two share piece 4; ListConflicts records
            // that pair.
            for (std::int32_t q = p + 1; q < n; ++q)
                if (!grouped[static_cast<std::size_t>(q)] && CountCommonValues(Path(q), Path(p), true) == 0) {
                    grouped[static_cast<std::size_t>(q)] = true;
                    group.push_back(q);
                }
            groups_.push_back(std::move(group));
        }
    }

    // Each pair is listed on its own test alone: listing one pair of a
    // group says nothing about the others.
    void ListConflicts(std::size_t g)
    {
        const std::vector<std::int32_t>& group = groups_[g];
        if (group.size() < 2 || group.size() > maxListedGroup)
            return;
        const std::int32_t opening = group.front();
        for (std::size_t a = 0; a < group.size(); ++a)
            for (std::size_t b = a + 1; b < group.size(); ++b) {
                bool conflict = false;
                // The opening path shares nothing with its group by construction, so a direct
                // comparison would find nothing. Its conflicts come through another group: {1,2}
                // and {3,4} conflict if another group opens with {2,3}, which touches both.
                if (a != 0) {
                    conflict = CountCommonValues(Path(group[a]), Path(group[b]), true) != 0;
                } else {
                    for (std::size_t h = 0; h < groups_.size() && !conflict; ++h)
                        conflict = h != g && CountCommonValuesOfBoth(Path(opening), Path(group[b]),
                                                                     Path(groups_[h].front()), true) != 0;
                }
                if (conflict)
                    conflicts_.insert({group[a], group[b]});
            }
    }

    bool Conflict(std::int32_t p, std::int32_t q) const
    {
        // Groups are filled in ascending order, so pairs are stored with the smaller index first;
        // ordering the arguments lets callers pass them either way.
        return conflicts_.count({std::min(p, q), std::max(p, q)}) != 0;
    }

    // Both are references to the caller's vectors, so an instance must not outlive them;
    // ChoosePaths uses it within a single expression.
    const std::vector<std::vector<std::int32_t>>& paths_;
    const std::vector<double>& weights_;
    std::vector<std::vector<std::int32_t>> groups_;
    std::set<std::pair<std::int32_t, std::int32_t>> conflicts_;
};
} // namespace

std::vector<std::int32_t> ChoosePaths(const std::vector<std::vector<std::int32_t>>& paths,
                                      const std::vector<double>& weights)
{
    // Chosen falls back to path 0, which does not exist for an empty list.
    if (paths.empty())
        return {};
    return PathChoice(paths, weights).Chosen();
}

} // namespace Halvorn::Mirel
