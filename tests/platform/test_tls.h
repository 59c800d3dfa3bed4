#pragma once
// A self-signed certificate for 127.0.0.1 made with the openssl command at test time, and a local HTTPS
// server (cpp-httplib) on a free port of 127.0.0.1 that serves it.

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

namespace plat::test {

// Runs `argv[0]` (searched on PATH) with `argv`, no shell; returns its exit code (-1 when it could not run).
int RunProgram(const std::vector<std::string>& argv);

// A key and a certificate (PEM files) in `folder`, named `stem`.key / `stem`.crt.
struct TestCertificate {
    std::string keyFile;
    std::string certFile;
};
// Makes one with the openssl CLI; empty paths when openssl failed.
TestCertificate MakeCertificate(const std::string& folder, const std::string& stem);

class LocalHttpsServer {
public:
    explicit LocalHttpsServer(const TestCertificate& cert);
    ~LocalHttpsServer();
    httplib::SSLServer& Server() { return *server_; }
    // Starts listening on a free port; call after adding the routes.
    void Start();
    int Port() const { return port_; }
    std::string Url(const std::string& path) const;

private:
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace plat::test
