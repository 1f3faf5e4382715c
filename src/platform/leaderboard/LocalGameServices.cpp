/*
 * Keeps a single leaderboard in a file and answers each request for scores, users or sign-in one
 * frame later. Posting goes through record, which keeps the player's best score and sorts the
 * board. Reading goes through page, which turns positions in that order into ranks. The page token
 * is simply the position at which the next page begins, so no state is held between two loads.
 */
#include "kit/Toast.h"
#include "platform/RecordListFile.h"
#include "platform/leaderboard/IGameServices.h"

#include <charconv>

namespace platform {

using engine::NextFrame;
using engine::Task;

namespace {

struct Entry {
    std::string id;
    std::string name;
    std::int64_t score = 0;

    void Members(engine::JsonMembers& json)
    {
        json("id", id);
        json("name", name);
        json("score", score);
    }
};

/// One board in a file, best first, on which only this machine's player ever posts. It answers a frame later.
class LocalGameServices final : public IGameServices {
public:
    Task<bool> Authenticate() override
    {
        co_await NextFrame();
        co_return true;
    }

    std::string LocalUserId() const override { return "local"; }

    // The board's id is ignored here and in LoadScores, so scores reported for different boards
    // compete in the same list. A failed write answers false instead of throwing.
    Task<bool> ReportScore(std::string, std::int64_t score) override
    {
        co_await NextFrame();
        try {
            _board.Change([&](std::vector<Entry>& all) { record(all, score); });
        } catch (const FileError&) {
            co_return false;
        }
        co_return true;
    }

    Task<ScorePage> LoadScores(std::string, Start start, int count) override
    {
        co_await NextFrame();
        const int mine = indexOf(LocalUserId());
        const bool centred = start == Start::PlayerCentered && mine < size();
        // Puts the player mid-page, but moves the page up near the end to keep it full. With 10
        // entries, the player at index 8 and a count of 5, it starts at min(6, 5) = 5 and shows
        // ranks 6 to 10. A negative start is raised to 0 in page.
        co_return page(centred ? std::min(mine - count / 2, size() - count) : 0, count);
    }

    Task<ScorePage> LoadMoreScores(std::string token, int count) override
    {
        co_await NextFrame();
        // A token that is not a number leaves this value as it is, which gives an empty page.
        int first = size();
        std::from_chars(token.data(), token.data() + token.size(), first);
        co_return page(first, count);
    }

    Task<std::vector<UserProfile>> LoadUsers(std::vector<std::string> ids) override
    {
        co_await NextFrame();
        std::vector<UserProfile> profiles;
        for (const std::string& id : ids) {
            const int index = indexOf(id);
            // An id that is not on the board gets itself as its name, so there is one profile for
            // each id asked for, in the same order.
            profiles.push_back({id, index < size() ? _board.Records()[index].name : id});
        }
        co_return profiles;
    }

    void ShowLeaderboardUI() override { kit::Toast("This leaderboard is kept on this computer only."); }

private:
    int size() const { return static_cast<int>(_board.Records().size()); }

    // Gives size() for an id that is not on the board; callers compare with that before they use
    // the index.
    int indexOf(const std::string& id) const
    {
        return static_cast<int>(std::ranges::find(_board.Records(), id, &Entry::id) - _board.Records().begin());
    }

    void record(std::vector<Entry>& all, std::int64_t score) const
    {
        // The index is found in the stored records but used in the list being changed, so this
        // must run before that list is altered.
        const int index = indexOf(LocalUserId());
        Entry& mine = index < size() ? all[index] : all.emplace_back(Entry{LocalUserId(), "You"});
        // A new entry starts at 0, so a lower score than that is not recorded.
        mine.score = std::max(mine.score, score);
        // Equal scores keep their order, so a player who only draws level with an entry above
        // stays below it.
        std::ranges::stable_sort(all, std::greater(), &Entry::score);
    }

    ScorePage page(int first, int count) const
    {
        ScorePage result;
        int index = std::max(first, 0);
        for (const int end = std::min(index + count, size()); index < end; ++index) {
            result.Scores.push_back({_board.Records()[index].id, _board.Records()[index].score, index + 1});
        }
        // With 50 entries, a first page of 20 gives "20", and the next one starts at rank 21. At
        // the end the token equals the size, and the page after it is empty.
        result.NextPageToken = std::to_string(index);
        return result;
    }

    RecordListFile<Entry> _board{"leaderboard.json"};
};

} // namespace

std::unique_ptr<IGameServices> IGameServices::MakeLocal()
{
    return std::make_unique<LocalGameServices>();
}

} // namespace platform
