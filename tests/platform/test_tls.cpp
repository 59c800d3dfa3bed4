/*
 * Makes a throwaway certificate by running openssl as a child process, and serves it over HTTPS
 * from a background thread of the test. A caller passes the result of MakeCertificate to
 * LocalHttpsServer, adds routes through Server(), then calls Start(). Url() is useful only after
 * that, because the port is chosen while binding.
 */
#include "platform/test_tls.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <vector>

extern char** environ;

namespace plat::test {

int RunProgram(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    // posix_spawnp wants mutable char pointers. These borrow the strings of argv, which outlive
    // the call.
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself; a non-zero value means there is no child to
    // wait for.
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // A child ended by a signal has no exit code and also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TestCertificate MakeCertificate(const std::string& folder, const std::string& stem) {
    TestCertificate c{folder + "/" + stem + ".key", folder + "/" + stem + ".crt"};
    // -nodes leaves the key without a passphrase, so the server can load it unattended. The
    // subjectAltName entry is there because clients match an IP address against it.
    int rc = RunProgram({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                         "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", c.keyFile, "-out", c.certFile,
                         "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    if (rc != 0) return {};
    return c;
}

LocalHttpsServer::LocalHttpsServer(const TestCertificate& cert)
    : server_(std::make_unique<httplib::SSLServer>(cert.certFile.c_str(), cert.keyFile.c_str())) {
    server_->set_tcp_nodelay(true);
}

LocalHttpsServer::~LocalHttpsServer() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

void LocalHttpsServer::Start() {
    // Binding happens before the thread starts, so port_ is already set when Start() returns and
    // the thread never writes it.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only ends a server that is already running: wait for that, or a quick stop hangs the join.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string LocalHttpsServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace plat::test
