// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orrin {

/*! A self-signed certificate for "localhost" and its key, for servers in tests on the loopback. */
inline constexpr char TestCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBgDCCASWgAwIBAgIUJvx6/ftmgpnNimBLngNzTF4+o6wwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJbG9jYWxob3N0MCAXDTI2MTEyMDE0NTEwMloYDzIxMjYxMDI3
MTQ1MTAyWjAUMRIwEAYDVQQDDAlsb2NhbGhvc3QwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAQFvs8Jh1GpnO1/OOJipUK+3dEmmhpmcTm/C1L1U2Gj1RGVJYk/3hef
kzmYw1c8IBZ7te0ubWa53MglKsqgmLU9o1MwUTAdBgNVHQ4EFgQUCFG6UnNxynuG
TiCrFuZE7ch9RcMwHwYDVR0jBBgwFoAUCFG6UnNxynuGTiCrFuZE7ch9RcMwDwYD
VR0TAQH/BAUwAwEB/zAKBggqhkjOPQQDAgNJADBGAiEArx0eksU3Lhoy1yLRHWnt
OppFKm/fEgXR/XwNR/CyDYYCIQDqNPtK/JenVSZHrPvu/ggLLgQTxk2zpkSIYyTU
Wyq1hw==
-----END CERTIFICATE-----
)";

inline constexpr char TestPrivateKey[] = R"(-----BEGIN EC PRIVATE KEY-----
MHcCAQEEIOz5UYENoCcYYliwaXU5MehEno2FNaO03QXzp1ftyuBboAoGCCqGSM49
AwEHoUQDQgAEBb7PCYdRqZztfzjiYqVCvt3RJpoaZnE5vwtS9VNho9URlSWJP94X
n5M5mMNXPCAWe7XtLm1mudzIJSrKoJi1PQ==
-----END EC PRIVATE KEY-----
)";

} // namespace orrin
