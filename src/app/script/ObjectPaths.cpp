/*
 * Takes a snapshot of the live objects and their name chains, then translates both ways: Find
 * turns a path into objects, PathOf turns an object into a short path, and Near suggests paths for
 * a name that missed. PathOf tests its candidates with the same matching that Find uses, so a
 * change to one rule affects both. The snapshot holds plain pointers and views of the objects'
 * names, so it must not outlive them or a renaming.
 */
#include "app/script/ObjectPaths.hpp"

#include <algorithm>
#include <cctype>

#include "platform/object/GameObject.hpp"
#include "platform/object/World.hpp"

namespace madobe {

namespace {

// There is at least one piece, even for an empty path, so callers may take back(). Empty names are
// kept: "a//b" gives "a", "" and "b". The pieces are views into `path`.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        out.push_back(path.substr(start, slash == std::string_view::npos ? path.npos : slash - start));
        if (slash == std::string_view::npos) return out;
        start = slash + 1;
    }
}

std::string Join(const std::vector<std::string_view>& names) {
    std::string out;
    for (std::string_view n : names) {
        if (!out.empty()) out += '/';
        out += n;
    }
    return out;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values, which a plain char can hold for bytes outside
    // ASCII, hence the cast.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// edits between two short names, for "did you mean"
std::size_t Distance(std::string_view a, std::string_view b) {
    // Levenshtein distance with a single row: after round i, row[j] is the number of edits between
    // the first i bytes of `a` and the first j of `b`. "pot" and "pod" are 1 apart.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Still the previous round's value; it is saved before being overwritten because the
            // next column needs it as its diagonal.
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

ObjectPaths::ObjectPaths(const World& world) {
    world.VisitObjects([&](GameObject& obj) {
        Entry entry;
        entry.object = &obj;
        for (const GameObject* o = &obj; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
            // This leaves the visitor, not just the loop, so the object gets no entry and Contains
            // answers false for it.
            if (o->destroyPending()) return;  // on its way out, with everything under it
            entry.chain.push_back(o->name);
        }
        std::reverse(entry.chain.begin(), entry.chain.end());
        // The size before the push is the new entry's position. Positions stay valid when the
        // vector grows, where pointers would not.
        index_[&obj] = entries_.size();
        // Has to come before the move below, which takes the chain out of `entry`.
        ++counts_[entry.chain.back()];
        entries_.push_back(std::move(entry));
    });
}

// Walks up from the object and ticks off pattern names from the last to the first, skipping levels
// that don't fit. For tanemaki/close against tanemaki/board/close, "close" agrees, "board" is
// passed over and "tanemaki" brings p to 0, a match.
bool ObjectPaths::Matches(const std::vector<std::string_view>& pattern, const std::vector<std::string_view>& chain) {
    if (pattern.empty() || chain.empty() || pattern.back() != chain.back()) return false;
    // the other names, in order, somewhere above the object
    std::size_t p = pattern.size() - 1;
    for (std::size_t c = chain.size() - 1; p > 0 && c > 0; --c) {
        if (chain[c - 1] == pattern[p - 1]) --p;
    }
    return p == 0;
}

std::size_t ObjectPaths::Count(std::string_view name) const {
    const auto it = counts_.find(name);
    return it == counts_.end() ? 0 : it->second;
}

std::vector<const ObjectPaths::Entry*> ObjectPaths::Named(std::string_view name) const {
    std::vector<const Entry*> out;
    for (const Entry& e : entries_) {
        if (e.chain.back() == name) out.push_back(&e);
    }
    return out;
}

bool ObjectPaths::EndsWith(const std::vector<std::string_view>& pattern, const std::vector<std::string_view>& chain) {
    // The size test comes first, as std::equal would otherwise read past the start of a shorter
    // chain.
    return pattern.size() <= chain.size() && std::equal(pattern.rbegin(), pattern.rend(), chain.rbegin());
}

std::vector<GameObject*> ObjectPaths::FindNames(const std::vector<std::string_view>& pattern) const {
    std::vector<GameObject*> exact, loose;
    for (const Entry* e : Named(pattern.back())) {
        // An exact match also matches loosely, so `loose` is returned only when no object fits
        // parent by parent. Both lists keep the order of entries_, which "#N" relies on.
        if (EndsWith(pattern, e->chain)) exact.push_back(e->object);
        if (Matches(pattern, e->chain)) loose.push_back(e->object);
    }
    return exact.empty() ? loose : exact;
}

std::vector<GameObject*> ObjectPaths::Find(std::string_view path) const {
    std::vector<std::string_view> pattern = SplitPath(path);
    const std::size_t hash = pattern.back().find('#');
    if (hash == std::string_view::npos) return FindNames(pattern);
    std::size_t pick = 0;
    for (char c : pattern.back().substr(hash + 1)) pick = pick * 10 + static_cast<std::size_t>(c - '0');
    // "slot#2" becomes "slot" and takes the third object found, since the count starts at 0. An
    // index past the end finds nothing.
    pattern.back() = pattern.back().substr(0, hash);
    const std::vector<GameObject*> alike = FindNames(pattern);
    if (pick >= alike.size()) return {};
    return {alike[pick]};
}

// Works in three stages: a greedy choice of telling ancestors, then a run of the nearest names if
// that is no longer, and last a "#N" for twins. An object outside the snapshot gets its bare name.
std::string ObjectPaths::PathOf(const GameObject& object) const {
    const auto found = index_.find(&object);
    if (found == index_.end()) return object.name;
    const Entry& self = entries_[found->second];
    const std::vector<std::string_view>& chain = self.chain;
    std::vector<const Entry*> others;
    for (const Entry* e : Named(chain.back())) {
        if (e != &self) others.push_back(e);
    }
    // Add the ancestor that tells the most others apart, until none is left; on a tie the one
    // with the rarer name (a panel rather than its "board"), then the nearest.
    std::vector<bool> chosen(chain.size(), false);
    // The object's own name is always part of the path, because Matches compares the last names
    // first.
    chosen.back() = true;
    auto pattern = [&](const std::vector<bool>& with) {
        std::vector<std::string_view> p;
        for (std::size_t i = 0; i < chain.size(); ++i) {
            if (with[i]) p.push_back(chain[i]);
        }
        return p;
    };
    while (!others.empty()) {
        std::size_t best = chain.size();
        // One more than any count can be, so the first ancestor tried always wins and chain[best]
        // is never read while `best` is still past the end.
        std::size_t bestLeft = others.size() + 1;
        // Goes from the parent up to the root; as only a strictly better candidate replaces the
        // best, the nearest wins a full tie. For Canvas/menu/pot beside Canvas/shop/pot, "menu"
        // leaves 0 others and "Canvas" leaves 1, which gives menu/pot.
        for (std::size_t i = chain.size() - 1; i-- > 0;) {
            if (chosen[i]) continue;
            std::vector<bool> with = chosen;
            with[i] = true;
            const std::vector<std::string_view> p = pattern(with);
            const auto left = static_cast<std::size_t>(
                std::count_if(others.begin(), others.end(), [&](const Entry* e) { return Matches(p, e->chain); }));
            if (left < bestLeft || (left == bestLeft && Count(chain[i]) < Count(chain[best]))) {
                best = i;
                bestLeft = left;
            }
        }
        if (best == chain.size()) break;  // every ancestor named, still not alone
        chosen[best] = true;
        const std::vector<std::string_view> p = pattern(chosen);
        std::erase_if(others, [&](const Entry* e) { return !Matches(p, e->chain); });
    }
    std::vector<std::string_view> best;
    // Stays empty when some other object still matches the full chain.
    if (others.empty()) best = pattern(chosen);
    // The names right above it may say it in as few words, and read more plainly where their
    // names are as rare.
    auto commonness = [this](const std::vector<std::string_view>& names) {
        std::size_t sum = 0;
        for (std::string_view n : names) sum += Count(n);
        return sum;
    };
    // Can succeed where the greedy stage failed, since FindNames prefers exact matches. With
    // Canvas/pot and Canvas/box/pot, the first always loosely matches the second too, but the tail
    // "Canvas/pot" fits only one exactly.
    for (std::size_t k = 1; k <= chain.size() && (best.empty() || k <= best.size()); ++k) {
        const std::vector<std::string_view> tail(chain.end() - static_cast<std::ptrdiff_t>(k), chain.end());
        const std::vector<GameObject*> named = FindNames(tail);
        if (named.size() == 1 && named[0] == &object) {
            // A shorter tail wins outright; at equal length it must not be made of more common
            // names.
            if (best.empty() || k < best.size() || commonness(tail) <= commonness(best)) best = tail;
            break;
        }
    }
    if (!best.empty()) return Join(best);
    // Twins, objects of one path: the fewest names that find only them, and its place among them.
    for (std::size_t k = 1; k <= chain.size(); ++k) {
        const std::vector<std::string_view> tail(chain.end() - static_cast<std::ptrdiff_t>(k), chain.end());
        const std::vector<GameObject*> alike = FindNames(tail);
        // "#N" is used only if everything found shares this object's full chain. Two "pot"
        // siblings, the only ones of that name, become pot#0 and pot#1, counted as Find counts
        // them.
        const bool twins = std::all_of(alike.begin(), alike.end(),
                                       [&](GameObject* o) { return entries_[index_.at(o)].chain == chain; });
        const auto at = std::find(alike.begin(), alike.end(), &object) - alike.begin();
        if (twins && at < static_cast<std::ptrdiff_t>(alike.size())) return Join(tail) + "#" + std::to_string(at);
    }
    return Join(chain);
}

std::vector<std::string> ObjectPaths::Near(std::string_view path, std::size_t most) const {
    // The view points into `path`, not into the temporary vector, so it outlives this statement.
    std::string_view last = SplitPath(path).back();
    last = last.substr(0, last.find('#'));
    const std::string wanted = Lower(last);
    std::vector<std::pair<int, const Entry*>> ranked;
    for (const Entry& e : entries_) {
        const std::string name = Lower(e.chain.back());
        int rank = -1;
        if (name == wanted) {
            rank = 0;
        } else if (!wanted.empty() && (name.find(wanted) != std::string::npos || wanted.find(name) != std::string::npos) &&
                   name.size() > 1) {
            // Tested before the edit distance, so "pots" for "pot" ranks here and not as a typo.
            // One-letter names are kept out, as they occur inside too many others.
            rank = 2;
        } else if (Distance(name, wanted) <= (wanted.size() <= 3 ? 1u : 2u)) {
            // One edit is allowed for wanted names of up to three bytes, two for longer ones.
            rank = 1;
        }
        if (rank < 0) continue;
        // Active objects rank 0 to 2 and inactive ones 3 to 5, so every active one comes first and
        // the rank later tells which need the "(inactive)" mark.
        if (!e.object->activeInHierarchy()) rank += 3;
        ranked.emplace_back(rank, &e);
    }
    // A stable sort keeps scene order within a rank.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<std::string> out;
    for (const auto& [rank, e] : ranked) {
        if (out.size() >= most) break;
        std::string p = PathOf(*e->object);
        if (rank >= 3) p += " (inactive)";
        if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(std::move(p));
    }
    return out;
}

}  // namespace madobe
