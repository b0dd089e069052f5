/*
 * Runs a background loop that logs in, detects a proxy and sends uploads, all without touching the
 * records or the window. The user-interface thread asks for work through shared flags and through
 * an upload slot guarded by a mutex. Results travel back as tasks posted to that thread, where the
 * receiver is looked up again before use. Both the shared quit flag and the destructor end the
 * loop and cancel a running request.
 */
#include "online/OnlineWorker.h"

// The thread starts in the last initialiser and uses the other members at once, so thread_ must
// stay the last member declared in the class.
OnlineWorker::OnlineWorker(HttpClient& http, Platform& platform, OnlineFlags flags, OnlineStart start,
                           std::weak_ptr<OnlineReceiver> receiver)
    : http_(http),
      platform_(platform),
      flags_(flags),
      settings_(std::move(start.connection)),
      identity_(start.identity),
      proxyConcluded_(start.proxyDetectionConcluded),
      environment_(std::move(start.environment)),
      receiver_(std::move(receiver)),
      thread_([this] { run(); }) {}

// The flag is set before joining, or the wait would not end. Joining here keeps the loop from
// using members that are being destroyed.
OnlineWorker::~OnlineWorker() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
}

void OnlineWorker::setConnectionSettings(ServerConnectionSettings settings) {
    const std::lock_guard lock(settingsMutex_);
    settings_ = std::move(settings);
}

void OnlineWorker::startUpload(PendingUpload upload) {
    const std::lock_guard lock(settingsMutex_);
    upload_ = std::move(upload);
}

// Returns a copy, so that no lock is held during a network request and the user-interface thread
// can store new settings meanwhile.
ServerConnectionSettings OnlineWorker::connectionSettings() const {
    const std::lock_guard lock(settingsMutex_);
    return settings_;
}

void OnlineWorker::post(std::function<void(OnlineReceiver&)> task) {
    // The task keeps only a weak pointer. It is locked when the task runs, which also keeps the
    // receiver alive until the task is done.
    platform_.runOnUiThread([receiver = receiver_, task = std::move(task)] {
        if (const auto r = receiver.lock()) task(*r);
    });
}

void OnlineWorker::run() {
    try {
        for (;;) {
            std::this_thread::sleep_for(kPause);
            if (flags_.quit || stopping_) return;
            if (flags_.loginNow) logInOnce();
            uploadOnce();
            // Reading and clearing are one step, so a request set just afterwards is kept for the
            // next pass.
            if (flags_.checkBirthdays.exchange(false)) post([](OnlineReceiver& r) { r.checkBirthdays(); });
        }
    } catch (...) {
        // Any exception ends the loop for good: no further log-in or upload is made by this
        // worker.
        flags_.failed = true;
    }
}

// Paced by the log-in attempts: a proxy test on every pass would flood an offline network.
void OnlineWorker::detectProxyOnce() {
    const ServerConnectionSettings settings = connectionSettings();
    const ProxyDetection detection =
        detectProxy(http_, settings.server, true, proxyFromEnvironment(environment_), [this] { return cancelled(); });
    // Without a conclusion the mark stays false and the next log-in tests again. A working proxy
    // goes into the shared settings before logInOnce reads them for its channel, so the same
    // log-in already uses it.
    if (detection.concluded()) {
        proxyConcluded_ = true;
        if (detection.result == ProxyDetection::FoundWorking) {
            const std::lock_guard lock(settingsMutex_);
            settings_.proxy = {true, detection.found->host, detection.found->port, false, {}, {}};
        }
    }
    post([detection](OnlineReceiver& r) { r.proxyDetected(detection); });
}

void OnlineWorker::logInOnce() {
    post([](OnlineReceiver& r) { r.loginStarted(); });
    flags_.uploadRecords = false;
    if (!proxyConcluded_) detectProxyOnce();
    ServerChannel channel(http_, connectionSettings(), [this] { return cancelled(); });
    const LoginAnswer answer = logIn(channel, identity_);
    if (answer.accepted) {
        flags_.loginNow = false;
        flags_.uploadRecords = true;
        flags_.checkBirthdays = true;
    }
    // After an accepted log-in the flag is already false, so retry is false. After a refused one
    // it is still true: retry becomes true, and clearing the flag stops the loop from logging in
    // again 100 ms later.
    const bool retry = flags_.loginNow.exchange(false);
    post([answer, retry](OnlineReceiver& r) { r.loginFinished(answer, retry); });
}

// The network wait happens here, away from the records: the user-interface thread built the
// request and stores the answer.
void OnlineWorker::uploadOnce() {
    std::optional<PendingUpload> upload;
    {
        const std::lock_guard lock(settingsMutex_);
        // Swapping with an empty value takes the upload and frees the slot in one step, so another
        // can be handed over while this one is being sent.
        upload.swap(upload_);
    }
    if (!upload) return;
    ServerChannel channel(http_, connectionSettings(), [this] { return cancelled(); });
    TNWebData items;
    std::optional<int32_t> serverId;
    // An empty reply or one without the item leaves serverId unset, and the receiver is still
    // told, so every upload taken from the slot here gets its report unless an exception ends the
    // loop.
    if (!channel.send(upload->request, &items).empty())
        if (const int32_t at = items.find("IDZaznamu"); at >= 0) serverId = items[at].number;
    post([upload = std::move(*upload), serverId](OnlineReceiver& r) { r.uploadAnswered(upload, serverId); });
}
