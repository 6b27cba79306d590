// The weekly leaderboard against an in-process local game server, drawn with the game's interface sheet:
//   kmt_ranking_board [--headless] [--frames N] [--screenshot FILE.png] [--last-week]
#include "engine/display/Display.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/net/Reachability.h"
#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/MainThread.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/core/launch/CoreTypes.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/serialization/localization/LanguageContent.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/UITypes.h"
#include "services/network/NetworkMgr.h"
#include "services/ranking/LeaderboardPopup.h"
#include "services/ranking/RankingMgr.h"
#include "tools/game_server/GameServer.h"
#include "tools/ranking_board/LeaderboardScene.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// The server and the client share this key only inside this process.
const std::string boardKey = "board0123456789abcdefghijklmnopq";

// Installs the English text table that the interface draws from. It runs after Configure and the
// type registration in main, since it needs the content folder and the text serializer.
void UseLanguage() {
    std::ifstream in(Engine::ApplicationPaths::ContentFolder() / "Languages" / "English.ks", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto table = std::make_shared<Korvane::Localizations::LanguageContent>();
    Korvane::Serialization::Serializator::FromTextData(*table, text.str());
    Korvane::Localizations::Localization::content(table);
}

/// Frames until no request is in flight; the server answers in real time, so the frames are a little apart.
void RunUntilAnswered(const std::shared_ptr<KMatchThree::Services::NetworkMgr>& network) {
    // Gives up after 1000 frames, which is at least 5 seconds of sleeping, so a request that never
    // ends cannot hang the tool. The caller may therefore go on without an answer. With nothing in
    // flight it returns at once.
    for (int frame = 0; frame < 1000 && network->InFlight() > 0; ++frame) {
        Engine::Display::RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments;
    try {
        arguments = Engine::ApplicationPaths::Configure(argc, argv);
    } catch (const std::invalid_argument& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
    // Without a DISPLAY variable the tool runs headless even when the option is not given.
    bool headless = !std::getenv("DISPLAY"), lastWeek = false;
    long long frames = 120;
    std::string screenshot;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An option that needs a value but comes last fails this test and ends in the usage
        // message with exit code 2.
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--headless")
            headless = true;
        else if (argument == "--last-week")
            lastWeek = true;
        else if (argument == "--frames" && hasValue)
            frames = std::atoll(arguments[++i].c_str());
        else if (argument == "--screenshot" && hasValue)
            screenshot = arguments[++i];
        else {
            std::cerr << "usage: kmt_ranking_board [--headless] [--frames N] [--screenshot FILE.png] [--last-week]\n";
            return 2;
        }
    }
    Engine::MainThread::Record();
    Korvane::RegisterCoreTypes();
    Korvane::RegisterSerializationTypes();
    Korvane::RegisterUITypes();
    UseLanguage();

    // The process id keeps the folders of two runs at the same time apart; the folder is removed
    // at the end.
    const auto folder = std::filesystem::temp_directory_path() / ("kmt-ranking-board-" + std::to_string(::getpid()));
    KMatchThree::Tools::GameServer server(boardKey, folder);
    // Port 0 lets the system pick a free port. The returned number goes into the client's URL
    // below, and 0 coming back means the start failed.
    const int port = server.Start(0);
    if (port == 0) {
        std::cerr << "the local game server cannot listen\n";
        return 1;
    }
    // A local copy: the changes below reach the server only through ScriptRanking, so they have to
    // come before it.
    KMatchThree::Tools::RankingBoard board = server.Ranking();
    // Needs at least four entries in thisWeek. The tags in the name let the drawn row show how
    // such a name comes out.
    board.thisWeek[3].nickName = "<b>Lise</b>";
    if (lastWeek) {
        board.rankreward = 1;
        board.oldrankview = 1;
        board.myRank = 2;
        board.myReward = {1, 1, 1, 1, 1, 1};
    }
    server.ScriptRanking(board);
    KMatchThree::Services::NetworkSettings settings;
    settings.serverUrl = "http://127.0.0.1:" + std::to_string(port);
    // Must be the key the server was built with, or the two ends cannot read each other.
    settings.aes256Key = boardKey;
    const auto network = KMatchThree::Services::NetworkMgr::Create(settings);
    Engine::Reachability::Set(Engine::NetworkReachability::ReachableViaLocalArea);

    // Half the canvas's 1080 by 1920 reference in both directions, so the layout keeps its
    // proportions.
    Engine::Display::Open({headless, 540, 960, "Weekly ranking"});
    int status = 0;
    {
        // The inner block drops the scene's shared pointers before the network manager and the
        // display go away.
        auto scene = KMatchThree::Tools::LeaderboardScene::Build(8);
        // The switch and the nickname are set before the check, which starts the first request.
        scene.manager->IsEnableRanking = true;
        scene.manager->myNickName = "Ann";
        scene.manager->CheckRankingInfo(KMatchThree::Services::RankingMgr::CallPoint::Badge);
        RunUntilAnswered(network);
        scene.popup->ShowPopup();
        // This frame gives the popup time to start requests of its own; without it the wait below
        // could find nothing in flight and end too early.
        Engine::Display::RunFrames(1);
        RunUntilAnswered(network);
        Engine::Display::RunFrames(frames);
        // A failed screenshot changes only the exit code, so the cleanup below still runs.
        if (!screenshot.empty() && !Engine::Display::SaveScreenshot(screenshot)) status = 1;
        // rankingData may be null when no answer came, and the row count is then printed as 0.
        std::cout << "rows=" << (scene.manager->rankingData ? scene.manager->rankingData->rankData.size() : 0)
                  << " lastWeek=" << scene.popup->IsLastWeek << '\n';
        // Coroutines are cleared before the scene's objects are destroyed, so none is left to run
        // on them.
        Korvane::Coroutines::GlobalCoroutine::Reset();
        Engine::GameObject::DestroyImmediate(scene.root);
    }
    // The client goes before the server it talks to, and the server stops before its folder is
    // deleted.
    KMatchThree::Services::NetworkMgr::Destroy();
    server.Stop();
    std::filesystem::remove_all(folder);
    Engine::Scene::Clear();
    Engine::Display::Close();
    return status;
}
