/*
 * Allocates memory through Vulkan that is mapped for the program and can also be passed on as a
 * file descriptor. ExportedMemory::open() has a Driver load the library, choose a CPU device by
 * name, find a memory type the host can map and collect the device's functions. allocate() and
 * release() work through those function pointers, so an object exists only after every step has
 * succeeded. The library, instance and device belong to the Driver and go with it; blocks are
 * given back one by one through release(), while the object still lives.
 */
#include "engine/backends/gl/exported_memory.h"

#include <dlfcn.h>

#include <cstring>
#include <vector>

#define VK_NO_PROTOTYPES
#include <vulkan/vulkan.h>

namespace engine {

namespace {

// A Vulkan description, empty but for its type.
template <class Description>
Description described(VkStructureType type) {
  // The braces zero every field, so pNext is null and the counts are 0 unless a caller sets them.
  // Vulkan would follow a leftover pointer.
  Description description{};
  description.sType = type;
  return description;
}

}  // namespace

struct ExportedMemory::Driver {
  void* library = nullptr;
  VkInstance instance = VK_NULL_HANDLE;
  VkDevice device = VK_NULL_HANDLE;
  std::uint32_t memoryType = 0;
  PFN_vkDestroyInstance destroyInstance = nullptr;
  PFN_vkDestroyDevice destroyDevice = nullptr;
  PFN_vkAllocateMemory allocateMemory = nullptr;
  PFN_vkFreeMemory freeMemory = nullptr;
  PFN_vkMapMemory mapMemory = nullptr;
  PFN_vkGetMemoryFdKHR getMemoryFd = nullptr;

  ~Driver() {
    // Undone in the reverse order of making: the device needs its instance, and the code of both
    // destroy functions is reached through the library. A handle that is still null was never made
    // and is passed over.
    if (device) destroyDevice(device, nullptr);
    if (instance) destroyInstance(instance, nullptr);
    if (library) dlclose(library);
  }

  // Finds the device and opens it; false when any step fails.
  bool open(const char* deviceName) {
    // Loaded at run time and not linked, so a machine without Vulkan can still start the program;
    // open() then returns false.
    library = dlopen("libvulkan.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    auto getInstanceProc = reinterpret_cast<PFN_vkGetInstanceProcAddr>(dlsym(library, "vkGetInstanceProcAddr"));
    if (!getInstanceProc) return false;
    // Looked up with a null instance because none exists yet. The functions below are asked for
    // with the instance just made.
    auto createInstance = reinterpret_cast<PFN_vkCreateInstance>(getInstanceProc(nullptr, "vkCreateInstance"));
    if (!createInstance) return false;
    auto app = described<VkApplicationInfo>(VK_STRUCTURE_TYPE_APPLICATION_INFO);
    app.apiVersion = VK_API_VERSION_1_1;
    auto instanceInfo = described<VkInstanceCreateInfo>(VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO);
    instanceInfo.pApplicationInfo = &app;
    if (createInstance(&instanceInfo, nullptr, &instance) != VK_SUCCESS) return false;
    const auto proc = [&](const char* name) { return getInstanceProc(instance, name); };
    destroyInstance = reinterpret_cast<PFN_vkDestroyInstance>(proc("vkDestroyInstance"));
    auto enumerate = reinterpret_cast<PFN_vkEnumeratePhysicalDevices>(proc("vkEnumeratePhysicalDevices"));
    auto properties = reinterpret_cast<PFN_vkGetPhysicalDeviceProperties>(proc("vkGetPhysicalDeviceProperties"));
    auto memoryProperties =
        reinterpret_cast<PFN_vkGetPhysicalDeviceMemoryProperties>(proc("vkGetPhysicalDeviceMemoryProperties"));
    auto createDevice = reinterpret_cast<PFN_vkCreateDevice>(proc("vkCreateDevice"));
    auto getDeviceProc = reinterpret_cast<PFN_vkGetDeviceProcAddr>(proc("vkGetDeviceProcAddr"));
    if (!destroyInstance || !enumerate || !properties || !memoryProperties || !createDevice || !getDeviceProc) return false;

    std::uint32_t count = 0;
    // Asked twice: without an array it gives the count, then it fills an array of that size. If
    // the list grew in between, the second call returns VK_INCOMPLETE, which also counts as
    // failure.
    if (enumerate(instance, &count, nullptr) != VK_SUCCESS) return false;
    std::vector<VkPhysicalDevice> devices(count);
    if (enumerate(instance, &count, devices.data()) != VK_SUCCESS) return false;
    VkPhysicalDevice chosen = VK_NULL_HANDLE;
    for (VkPhysicalDevice candidate : devices) {
      VkPhysicalDeviceProperties p;
      properties(candidate, &p);
      // Compares only as many characters as deviceName has, so "soft" accepts "soft (256 bits)".
      // If several CPU devices match, the last one is kept.
      if (p.deviceType == VK_PHYSICAL_DEVICE_TYPE_CPU && std::strncmp(p.deviceName, deviceName, std::strlen(deviceName)) == 0)
        chosen = candidate;
    }
    if (!chosen) return false;
    VkPhysicalDeviceMemoryProperties memory;
    memoryProperties(chosen, &memory);
    // Host visible, so that the memory can be mapped; host coherent, so that writes through the
    // pointer need no explicit flush, as none is made here.
    const VkMemoryPropertyFlags wanted = VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT;
    bool found = false;
    for (std::uint32_t i = 0; i < memory.memoryTypeCount && !found; ++i) {
      if ((memory.memoryTypes[i].propertyFlags & wanted) == wanted) {
        memoryType = i;
        found = true;
      }
    }
    if (!found) return false;

    const float priority = 1.0f;
    // The device is created with one queue, from family 0 as the zeroed description leaves it.
    // Nothing here submits work to it.
    auto queue = described<VkDeviceQueueCreateInfo>(VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO);
    queue.queueCount = 1;
    queue.pQueuePriorities = &priority;
    const char* extension = VK_KHR_EXTERNAL_MEMORY_FD_EXTENSION_NAME;
    auto deviceInfo = described<VkDeviceCreateInfo>(VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO);
    deviceInfo.queueCreateInfoCount = 1;
    deviceInfo.pQueueCreateInfos = &queue;
    deviceInfo.enabledExtensionCount = 1;
    deviceInfo.ppEnabledExtensionNames = &extension;
    if (createDevice(chosen, &deviceInfo, nullptr, &device) != VK_SUCCESS) return false;
    destroyDevice = reinterpret_cast<PFN_vkDestroyDevice>(getDeviceProc(device, "vkDestroyDevice"));
    allocateMemory = reinterpret_cast<PFN_vkAllocateMemory>(getDeviceProc(device, "vkAllocateMemory"));
    freeMemory = reinterpret_cast<PFN_vkFreeMemory>(getDeviceProc(device, "vkFreeMemory"));
    mapMemory = reinterpret_cast<PFN_vkMapMemory>(getDeviceProc(device, "vkMapMemory"));
    getMemoryFd = reinterpret_cast<PFN_vkGetMemoryFdKHR>(getDeviceProc(device, "vkGetMemoryFdKHR"));
    // One missing function fails the whole open, so allocate() and release() can call them without
    // checking.
    return destroyDevice && allocateMemory && freeMemory && mapMemory && getMemoryFd;
  }
};

std::unique_ptr<ExportedMemory> ExportedMemory::open(const char* deviceName) {
  auto driver = std::make_unique<Driver>();
  if (!driver->open(deviceName)) return nullptr;
  return std::unique_ptr<ExportedMemory>(new ExportedMemory(std::move(driver)));
}

ExportedMemory::ExportedMemory(std::unique_ptr<Driver> driver) : driver_(std::move(driver)) {}

// Defined where Driver is a complete type, which the unique_ptr needs in order to delete it.
ExportedMemory::~ExportedMemory() = default;

ExportedMemory::Block ExportedMemory::allocate(std::size_t bytes) {
  auto exported = described<VkExportMemoryAllocateInfo>(VK_STRUCTURE_TYPE_EXPORT_MEMORY_ALLOCATE_INFO);
  exported.handleTypes = VK_EXTERNAL_MEMORY_HANDLE_TYPE_OPAQUE_FD_BIT;
  auto info = described<VkMemoryAllocateInfo>(VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO);
  // The export request travels in the pNext chain. Without it the memory could not be turned into
  // a descriptor further down.
  info.pNext = &exported;
  info.allocationSize = bytes;
  info.memoryTypeIndex = driver_->memoryType;
  VkDeviceMemory memory = VK_NULL_HANDLE;
  if (driver_->allocateMemory(driver_->device, &info, nullptr, &memory) != VK_SUCCESS) return {};
  Block block;
  // VkDeviceMemory is a pointer on some platforms and an integer on others, so its bytes are
  // copied and not cast. The assertion stops the build if the two sizes ever differ.
  static_assert(sizeof memory == sizeof block.handle);
  std::memcpy(&block.handle, &memory, sizeof memory);
  void* mapped = nullptr;
  auto fdInfo = described<VkMemoryGetFdInfoKHR>(VK_STRUCTURE_TYPE_MEMORY_GET_FD_INFO_KHR);
  fdInfo.memory = memory;
  fdInfo.handleType = VK_EXTERNAL_MEMORY_HANDLE_TYPE_OPAQUE_FD_BIT;
  // The descriptor is fetched last, so a failure of either call leaves none to close, and freeing
  // the memory drops the mapping as well.
  if (driver_->mapMemory(driver_->device, memory, 0, VK_WHOLE_SIZE, 0, &mapped) != VK_SUCCESS ||
      driver_->getMemoryFd(driver_->device, &fdInfo, &block.fd) != VK_SUCCESS) {
    driver_->freeMemory(driver_->device, memory, nullptr);
    return {};
  }
  block.pixels = static_cast<std::uint8_t*>(mapped);
  return block;
}

void ExportedMemory::release(const Block& block) {
  // A zero handle means the block holds no memory, so there is nothing to free.
  if (!block.handle) return;
  VkDeviceMemory memory = VK_NULL_HANDLE;
  std::memcpy(&memory, &block.handle, sizeof memory);
  driver_->freeMemory(driver_->device, memory, nullptr);  // unmaps it too
}

}  // namespace engine
