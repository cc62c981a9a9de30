// The end of a map entry: the rules of the new map take hold, and whatever brought the hero here goes on.
#pragma once

#include <vector>

namespace nuvo {

class SceneModule;

class MapEnterController {
public:
    explicit MapEnterController(SceneModule& sceneModule)
        : _module(sceneModule)
    {
    }

    /// The loading veil has gone.
    void mapInitComplete();
    /// Takes the steps that need the hero, once after `mapInitComplete`. For a hero that comes late they wait.
    void continueJourney();
    void reset() { _journeyWaits = false; }

private:
    /// Its first entry is the one that led here.
    void continueRoute(std::vector<int> route);

    SceneModule& _module;
    bool _journeyWaits = false;
};

} // namespace nuvo
