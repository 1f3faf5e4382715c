#include "app/Screens.h"
#include "classic/dialogs/UnlockEnemy.h"
#include "engine/ui/Query.h"
#include "foundation/C.h"
#include "foundation/screens/SceneManager.h"
#include "support/GameTest.h"

namespace {

using namespace classic;
using foundation::SceneManager;
namespace Scenes = C::Scenes;

class RunDialogsTest : public GameTest {
protected:
    RunDialogsTest()
    {
        app::RegisterScreens();
        SceneManager::Scene(Scenes::TarnelWavePanel, true);
        Settle();
    }

    void Settle()
    {
        Frames(2);
        ASSERT_TRUE(WaitUntil(SceneManager::TopTakesInput));
    }

    void Open(std::string_view name, foundation::DataPtr data = nullptr)
    {
        SceneManager::View(name, false, true, std::move(data));
        Settle();
    }

    static std::string Top() { return SceneManager::StackNames().back(); }
};

TEST_F(RunDialogsTest, EveryUnlockPositionIsAnnouncedAndTheNoticeClosesItself)
{
    for (int position = 0; position <= std::ssize(C::GameConfig::BlockOrder); ++position) {
        const auto data = std::make_shared<UnlockEnemy::Data>();
        data->BlockType = position;
        Open(Scenes::UnlockEnemy, data);
        EXPECT_EQ(Top(), Scenes::UnlockEnemy);
        Wait(3.5f);
        EXPECT_EQ(Top(), Scenes::TarnelWavePanel);
    }
}

} // namespace
