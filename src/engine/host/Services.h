#pragma once

namespace engine {

class Ads;
class Analytics;
class Dialogs;
class GameServices;
class Http;
class Links;
class Location;
class Mail;
class Notifications;
class Permissions;
class Photos;
class Purchases;
class Share;
class WebViews;

/// The device's native and online services.
///
/// An answer always arrives later, inside a step, never from within the call that asked. By then the caller may be
/// gone, so it wraps its callback in `Scope::guard`. A callback may be empty.
struct Services {
    Dialogs& dialogs;
    Links& links;
    Mail& mail;
    WebViews& webViews;
    Share& share;
    Photos& photos;
    Ads& ads;
    Purchases& purchases;
    GameServices& gameServices;
    Analytics& analytics;
    Notifications& notifications;
    Permissions& permissions;
    Location& location;
    Http& http;
};

} // namespace engine
