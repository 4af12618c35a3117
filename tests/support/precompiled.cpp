// The translation unit that builds a set of the tests' precompiled headers
// (tests/CMakeLists.txt, vt_precompiled_headers); the tests reuse what it builds.
