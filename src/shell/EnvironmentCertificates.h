// SPDX-License-Identifier: GPL-3.0-or-later
// Certificates a user trusts through SSL_CERT_FILE and SSL_CERT_DIR, as programs built on OpenSSL
// read them: Qt's own certificate store does not look at these variables.
#pragma once

namespace qf {

// Adds the certificates in SSL_CERT_FILE (a file of PEM certificates) and in the folders of
// SSL_CERT_DIR (separated by ':', each holding such files) to those the default TLS configuration
// trusts, keeping the system's. Call once at start-up, before the first request. Returns how many
// were added; when that is none, the default configuration is left exactly as it was.
int trustCertificatesFromEnvironment();

} // namespace qf
