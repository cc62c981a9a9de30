// What the view controllers share: a view is made when its list releases a record, and ends when that is removed.
#pragma once

#include "core/EventDispatcher.h"

#include <algorithm>

namespace nuvo {

class SceneModule;

template <class View, class Info>
class SceneViewController : public Object {
public:
    /// In the order of their making.
    const std::vector<Owned<View>>& views() const { return _views; }

    /// By the record's present id, which for a corpse is negated.
    View* getView(ObjectId id) const
    {
        const auto found = std::ranges::find(_views, id, [](const Owned<View>& view) { return view->getObjId(); });
        return found == _views.end() ? nullptr : found->get();
    }

    /// Judges again which views are drawn.
    virtual void updateVisible()
    {
        for (const auto& view : _views)
            view->setFigureVisible(isShown(*view));
    }

    /// Runs before the records are cleared.
    virtual void clear() { disposeViews(); }

protected:
    SceneViewController(SceneModule& sceneModule, EventDispatcher& list, EventType<Info&> added,
                        EventType<Info&> removed)
        : _module(sceneModule)
    {
        list.addEventListener<&SceneViewController::addHandler>(added, this);
        list.addEventListener<&SceneViewController::removeHandler>(removed, this);
    }

    void onDispose() override { disposeViews(); }

    /// Null for a record that gets no view.
    virtual Owned<View> createView(Info& info) = 0;
    virtual bool isShown(const View& view) const = 0;

    void titleVisibleUpdateHandler()
    {
        for (const auto& view : _views)
            view->updateNameFieldVisible();
    }

    /// Has every view show or hide its name plate when that setting changes.
    void followTitleSetting(EventDispatcher& settings, EventType<> setting)
    {
        settings.addEventListener<&SceneViewController::titleVisibleUpdateHandler>(setting, this);
    }

    SceneModule& _module;

private:
    void addHandler(Info& info)
    {
        auto made = createView(info);
        if (!made)
            return;
        View& view = *_views.emplace_back(std::move(made));
        view.init();
        view.setFigureVisible(isShown(view));
    }

    void removeHandler(const Info& info)
    {
        const auto found = std::ranges::find_if(_views, [&](const auto& view) { return &view->getObjInfo() == &info; });
        if (found == _views.end())
            return;
        // It leaves the list before it is disposed, which runs listeners.
        const Owned<View> view = std::move(*found);
        _views.erase(found);
    }

    void disposeViews()
    {
        while (!_views.empty()) {
            const Owned<View> view = std::move(_views.back());
            _views.pop_back();
        }
    }

    std::vector<Owned<View>> _views;
};

} // namespace nuvo
