// The program of a library linked alone (layers.cmake): it only has to link.
int main()
{
    return 0;
}
