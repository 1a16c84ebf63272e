// Shared pieces of the support services.
